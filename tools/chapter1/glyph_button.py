"""A round green button that shows a glyph, for the levels whose one action is a press
(bowl, shoot): it needs no text, so it reads the same in every language."""
from scene_parts import GREEN, WHITE, button, click_sound, image, picture, rounded, ui

SIZE = 200


def glyph_button(name, x, y, glyph, on_click):
    return ui(name, x, y, SIZE, SIZE, [image(GREEN, rounded(SIZE // 2, WHITE, 6)), button([click_sound()] + on_click)], [
        picture("Glyph", SIZE // 2, SIZE // 2, 130, glyph),
    ])
