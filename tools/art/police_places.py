"""Where the police level's pieces stand, in stage units: one table for the class files and
for the code that moves them (docs/police/README.md lists the same numbers)."""

# The character's origin is the stage point (253.75, 435) (see assets/police/src/ITEMS.md):
# the level and the celebration's picture holder `outputMC` both put it there. The
# background holders, `bgMC` of the level and `outputMC`, stand at the stage's origin.
CHARACTER_AT = (253.75, 435)
SCENE_HOLDER = (0, 0)
DEFAULT_BG_AT = (0, -35)         # DefaultBG_Police in its holder, in the level and the celebration
DEFAULT_BG_REACH = 35            # the default background reaches this far above the stage

# Side buttons (centres). They start away from these places, blurred 20 x 0.
SETTING_REST = (41, 47)
RANDOM_REST = (41, 137)
DONE_REST = (439, 47)
RESET_REST = (439, 137)
REPLAY_REST = (439, 47)
SIDE_AWAY_LEFT_X = -60
SIDE_AWAY_RIGHT_X = 540
SIDE_BLUR = 20
RANDOM_DROPPED = (41, 310)       # out of the way of the open drop-down

# The settings drop-down, the same in the level and the celebration.
OPTIONS_CLOSED = (41, 38)        # SettingOptions / SettingOptions_Output, rolled up
OPTIONS_OPEN_Y = 295
HOME_CREATED = (75, 46.65)       # SettingHome, tucked beside the settings button
HOME_OPEN_X = 120
HOME_CLOSED_X = 40
GRID_STEP = 84                   # the drop-down's buttons stand on a grid with the settings button
MASK_OPTIONS = (-10, 86, 190, 184)   # maskMC: x, y, width, height
MASK_HOME = (84, 0, 100, 95)         # maskMC2

# Panels (holders are moved by the code; these are the class contents' places).
PANEL_BAND_HEIGHT = 125
OPTION_Y = 65                    # category tiles' centres in ScrollMC_Police
ITEM_Y = 50                      # item tiles' centres in the item strips
FIRST_TILE_X = 62
OPTION_STEP = 120              # the strip is then wide enough to start 720 scrolled
ITEM_STEP = 106
SUB_CONTAINER_AT = (0, 836.6)    # the backdrop's layout place, below the stage
BACK_BUTTON_FACE = (16, -4)      # btnBack's centre inside BackButton (which rests at (25, 650))

# Signature pad (centred on its origin; rests at (240, 500)) and the Next button.
PAD_REST = (240, 500)
PAD_START = (240, 1100)
WRITING_AREA = (-190, -110, 380, 220)  # signature / signatureMask in the pad: x, y, w, h
NEXT_START = (550, 70)
NEXT_REST = (428, 70)

# The celebration screen.
CELEBRATION_SIGNATURE_AT = (120, 490)  # the signature holder, at half size
LOGO_AT = (414, 770)             # nlwLogo, in the level and the celebration
