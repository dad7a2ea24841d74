/*
 * Gives a change kind its fixed lowercase name; a value outside the enum falls past the switch and
 * reads as "int".
 */
#include "engine/prefs/PrefChange.h"

namespace eng {

const char* prefChangeKindName(PrefChange::Kind kind) {
    switch (kind) {
    case PrefChange::Kind::Int: return "int";
    case PrefChange::Kind::Float: return "float";
    case PrefChange::Kind::String: return "string";
    case PrefChange::Kind::Deleted: return "deleted";
    case PrefChange::Kind::DeletedAll: return "deleted-all";
    }
    return "int";
}

} // namespace eng
