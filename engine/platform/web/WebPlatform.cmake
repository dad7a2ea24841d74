# The browser's half of the platform code: its JavaScript joins every program that links
# the engine (the IndexedDB file system and the page's probe).
target_link_options(engine INTERFACE
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/persistent-storage.js")
# A change to it links the program again.
set_property(TARGET engine APPEND PROPERTY INTERFACE_LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/persistent-storage.js)
