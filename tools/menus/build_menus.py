#!/usr/bin/env python3
"""Writes the front door's scene data: the consent form (data/publisher/consent/), the logo splash
(data/publisher/splash/), the main menu (data/menu/) and the menu's screen animation (data/anim/menu/).

The layout and wiring live here, and the screens' texts in both languages: every text is written into the
data as a string table reference ("@str:menu.title.play") and its Chinese and English go to
data/strings/zh/menus.json and data/strings/en/menus.json (both written here; edit the texts here).
The texts, layout and wiring live here so the screens share one set of building blocks (buttons, panels, rows);
the menu's scenery is the first age's parallax layers of the match (data/match/0_scenery.json), copied without
the match's effects. Run from the repository root after changing this file or the match scenery:

    python3 tools/menus/build_menus.py
"""
import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")

GOLD = "#FFE9A8FF"
INK = "#141A22FF"
PANEL = "#233041F2"
CARD = "#31425AFF"
GREEN = "#3FA34DFF"
BLUE = "#2F6FD6FF"
RED = "#D63A2FFF"
GREY = "#5A6478FF"
WHITE = "#FFFFFFFF"
BORDER = {"left": 28, "right": 28, "top": 28, "bottom": 28}

TEXTS = {}  # id -> (Chinese, English), written to the string tables by main()


def S(text_id, zh, en):
    """A player-visible text: registered in both tables, named in the data by its id."""
    if text_id in TEXTS and TEXTS[text_id] != (zh, en):
        raise ValueError("text id %s given two texts" % text_id)
    TEXTS[text_id] = (zh, en)
    return "@str:" + text_id


def rt(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rt((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))


def img(color=WHITE, sprite=None, sliced=False, raycast=False, aspect=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c.update({"imageType": "Sliced", "border": BORDER, "borderScale": 0.25})
    if aspect:
        c["preserveAspect"] = True
    return c


def lbl(text, size, color=WHITE, align="MiddleCenter", wrap=False, fit="BestFit", outline=True, spacing=None):
    c = {"type": "Label", "text": text, "fontSize": size, "minFontSize": 12, "color": color, "alignment": align,
         "fit": fit, "wordWrap": wrap}
    if outline:
        c.update({"outline": True, "outlineColor": INK, "outlineWidth": 2})
    if spacing:
        c["lineSpacing"] = spacing
    return c


def bind(target, op, arg=None):
    b = {"target": target, "op": op}
    if arg is not None:
        b["arg"] = arg
    return b


def node(name, comps, children=None, active=None):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def text_node(name, rect, text, size, **kw):
    return node(name, [rect, lbl(text, size, **kw)])


MENU = "MainMenu"  # the menu's controller object; paths below are from the scene's root


def button(name, rect, text, onclick, color=GREEN, size=34, icon=None, sprite="hud/menus/button", flip=False):
    children = []
    if icon:
        children.append(node("Icon", [rt((0, 0.5), (0, 0.5), (0, 0.5), (22, 4), (56, 56)),
                                       img(WHITE, icon, aspect=True)]))
        if flip:  # mirrored about its centre
            children[-1]["components"][0].update({"pivot": [0.5, 0.5], "anchoredPosition": [50, 4]})
            children[-1]["scale"] = [-1, 1, 1]
    children.append(text_node("Text", rt((0, 0), (1, 1), (0.5, 0.5), (28 if icon else 0, 4),
                                         (-120 if icon else -24, -16)), text, size))
    return node(name, [rect, img(color, sprite, sliced=True, raycast=True),
                       {"type": "Button", "transition": "ColorTint", "onClick": onclick}],
                children)


def click(extra):
    """A button's list: the click sound, then the actions."""
    return [bind("Canvas#MenuMovementSounds", "PlayButtonClick")] + extra


def show(screen_trigger, state_op):
    return [bind("Canvas#Animator", "SetTrigger", screen_trigger), bind(MENU + "#MainMenuStartUp", state_op)]


def screen(name, title, children, offset):
    """A full-screen page: a title at the top and its content; it slides in from its edge when shown."""
    kids = [text_node("Title", rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -28), (760, 76)), title, 56, color=GOLD)]
    return node(name, [full(), {"type": "SlideInFromEdge", "offset": list(offset), "duration": 0.3}],
                kids + children, active=False)


def back_button(name="Back"):
    return lambda onclick: button(name, rt((0, 1), (0, 1), (0, 1), (24, -24), (200, 88)), S("menu.back", "返回", "Back"), onclick,
                                  color=GREY, size=32, icon="hud/menus/chevron", flip=True)


# --------------------------------------------------------------------------------------------------------------
# Scenery: the first age's parallax layers and sky, from the match.

def menu_scenery():
    with open(os.path.join(DATA, "match", "0_scenery.json"), encoding="utf-8") as f:
        match = json.load(f)
    battle = next(t for t in match["templates"] if t["name"] == "BattleView")
    camera = next(c for c in battle["children"] if c["name"] == "Main Camera")
    sky = copy.deepcopy(next(c for c in camera["children"] if c["name"] == "Sky"))
    sky["components"] = [c for c in sky["components"] if c["type"] == "SpriteRenderer"]
    scenery = next(c for c in battle["children"] if c["name"] == "Scenery")
    age1 = copy.deepcopy(next(c for c in scenery["children"] if c["name"] == "Age1"))

    def strip(o):
        o["components"] = [c for c in o.get("components", []) if c["type"] == "SpriteRenderer"]
        o["children"] = [strip(c) for c in o.get("children", []) if c["name"] not in ("InsaneFire", "Volcano")]
        if not o["children"]:
            del o["children"]
        return o

    layers = next(c for c in age1["components"] if c["type"] == "ParallaxAge")["layers"]
    for layer in layers:
        layer["scenary"] = layer["scenary"].replace("Scenery/Age1/", "MenuScenery/")
    kids = [strip(c) for c in age1["children"]]
    cam = {"name": "Menu Camera", "tag": "MainCamera", "position": [0, 9, -1],
           "components": [{"type": "Camera", "orthographicSize": 16.0, "backgroundColor": "#1B2030FF"},
                          {"type": "AudioListener"},
                          {"type": "MenuCameraHandler", "parallax": "MenuScenery#ParallaxAge", "speed": 60,
                           "Left": {"position": [-40, 9, -1]}, "Center": {"position": [0, 9, -1]},
                           "Right": {"position": [40, 9, -1]}, "handleBackKey": False}],
           "children": [sky]}
    return [cam, {"name": "MenuScenery", "components": [{"type": "ParallaxAge", "layers": layers}],
                  "children": kids}]


# --------------------------------------------------------------------------------------------------------------
# The screens.

DIFFICULTIES = [(S("menu.difficulty.easy", "简单", "Easy"),
                 S("menu.difficulty.easy.hint", "新手入门，敌人出兵慢", "For beginners: the enemy trains slowly"), 1, GREEN),
                (S("menu.difficulty.normal", "普通", "Normal"),
                 S("menu.difficulty.normal.hint", "势均力敌的较量", "An even fight"), 2, BLUE),
                (S("menu.difficulty.hard", "困难", "Hard"),
                 S("menu.difficulty.hard.hint", "敌人更快、更凶", "A faster, fiercer enemy"), 3, "#C9821EFF"),
                (S("menu.difficulty.insane", "疯狂", "Insane"),
                 S("menu.difficulty.insane.hint", "只有高手才能存活", "Only the best survive"), 4, RED)]

# The generals in their ladder order; each one's name and texts live with him (data/strings/*/generals.json).
GENERALS = [("BromTheBasher", 1), ("GeneralGerard", 2), ("Hannibal", 3), ("Ramnificant", 4), ("GongasKang", 5),
            ("LeonTheLord", 6), ("Rasputin", 7), ("StalisovTheSupreme", 8), ("Voltornator", 9), ("Hades", 10)]

CREDITS = S("menu.credits.text", """<color=#FFE9A8FF>制作</color>
时空前线开发组：设计、程序、美术、音乐与音效

<color=#FFE9A8FF>程序库</color>
SDL2 — Sam Lantinga 等，zlib 许可证
SDL2_ttf — Sam Lantinga 等，zlib 许可证
SDL2_image — Sam Lantinga 等，zlib 许可证
Box2D — Erin Catto 等，MIT 许可证
SQLite — D. Richard Hipp 等，公有领域
nlohmann/json — Niels Lohmann，MIT 许可证
{fmt} — Victor Zverovich，MIT 许可证
librsvg（美术烘焙）— GNOME 项目，LGPL-2+
FluidSynth（音乐烘焙）— FluidSynth 开发者，LGPL-2.1+

<color=#FFE9A8FF>字体</color>
文泉驿微米黑 — 文泉驿项目，Apache-2.0 或 GPL-3+（含字体例外）

<color=#FFE9A8FF>音乐与音效</color>
乐谱与音效配方均为本游戏原创；音乐用 TimGM6mb 音色库渲染
TimGM6mb — Tim Brechbill，GPL-2

完整许可证文本见各软件包的版权文件。""", """<color=#FFE9A8FF>Made by</color>
The Timefront team: design, code, art, music and sound

<color=#FFE9A8FF>Libraries</color>
SDL2 — Sam Lantinga et al., zlib licence
SDL2_ttf — Sam Lantinga et al., zlib licence
SDL2_image — Sam Lantinga et al., zlib licence
Box2D — Erin Catto et al., MIT licence
SQLite — D. Richard Hipp et al., public domain
nlohmann/json — Niels Lohmann, MIT licence
{fmt} — Victor Zverovich, MIT licence
librsvg (art baking) — the GNOME project, LGPL-2+
FluidSynth (music baking) — the FluidSynth developers, LGPL-2.1+

<color=#FFE9A8FF>Font</color>
WenQuanYi Micro Hei — the WenQuanYi project, Apache-2.0 or GPL-3+ (with font exception)

<color=#FFE9A8FF>Music and sound</color>
Scores and sound recipes are this game's own; music rendered with the TimGM6mb soundfont
TimGM6mb — Tim Brechbill, GPL-2

The full licence texts are in each package's copyright file.""")


def title_screen():
    kids = []
    kids.append(node("Logo", [rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -40), (720, 150))], [
        text_node("Name", rt((0, 0.3), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), S("game.name.bold", "<b>时空前线</b>", "<b>Timefront</b>"), 88, color=GOLD),
        text_node("Tagline", rt((0, 0), (1, 0.3), (0.5, 0.5), (0, 0), (0, 0)), S("menu.title.tagline", "从石器时代打到未来", "From the Stone Age to the future"), 30),
        # The hidden target: five quick taps on the logo open the developer panel.
        node("SecretTarget", [full(), img("#FFFFFF00", raycast=True),
                              {"type": "SecretMainMenu", "maxTime": 2.0, "tapsNeeded": 5,
                               "click": [bind("Canvas/Title/HiddenMenu#DelayedOpenUp", "Open")]}]),
    ]))
    col = [("Play", S("menu.title.play", "开始游戏", "Play"), click([bind(MENU + "#MainMenuHandler", "PlayGameButton")] +
                                     show("ShowMode", "ChangeToModeSelectionMenu")), GREEN, "hud/menus/icon_resume"),
           ("Generals", S("menu.generals_mode", "将军挑战", "Generals"), click(show("ShowGenerals", "ChangeToGeneralSelection") +
                                        [bind("Menu Camera#MenuCameraHandler", "MoveLeft")]), BLUE,
            "hud/menus/victory"),
           ("Settings", S("menu.settings", "设置", "Settings"), click(show("ShowSettings", "ChangeToSettingsMenu")), CARD, "hud/menus/gem"),
           ("Credits", S("menu.credits", "制作人员", "Credits"), click(show("ShowCredits", "ChangeToCreditsMenu") +
                                       [bind("Menu Camera#MenuCameraHandler", "MoveRight")]), CARD,
            "hud/menus/icon_home")]
    for i, (name, text, onclick, color, icon) in enumerate(col):
        kids.append(button(name, rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 36 - i * 98), (420, 86)), text,
                           onclick, color=color, icon=icon))
    # The icon buttons: sign-in to the local game service (it hides itself once signed in and shows the
    # leaderboard button in its place) and the achievements (the service's page when signed in, else the list).
    sign_in = button("SignIn", rt((1, 1), (1, 1), (1, 1), (-20, -20), (150, 72)), S("menu.title.sign_in", "登录", "Sign in"),
                     click([bind(MENU + "#IconButtonHandler", "ConnectToSocial")]), color=GREY, size=28)
    sign_in["components"].append({"type": "SocialLogin", "leaderBoard": "Canvas/Title/Leaderboard",
                                  "achievements": "Canvas/AchievementsList#Achievements",
                                  "leaderboardId": "generals_beaten"})
    kids.append(sign_in)
    kids.append(button("Leaderboard", rt((1, 1), (1, 1), (1, 1), (-20, -20), (150, 72)), S("menu.title.leaderboard", "排行榜", "Ranks"),
                       click([bind(MENU + "#IconButtonHandler", "ShowLeaderboard")]), color=BLUE, size=28)
                | {"active": False})
    kids.append(button("Achievements", rt((1, 1), (1, 1), (1, 1), (-184, -20), (150, 72)), S("menu.title.achievements", "成就", "Awards"),
                       click([bind(MENU + "#IconButtonHandler", "ShowAchievements")]), color=GREY, size=28))
    # The publisher's two pages (its SDK's privacy policy and customer service), top left across from the icon
    # buttons.
    kids.append(button("Privacy", rt((0, 1), (0, 1), (0, 1), (20, -20), (150, 72)),
                       S("menu.title.privacy", "隐私政策", "Privacy"),
                       click([bind(MENU + "#PublisherMenuButtons", "OnClickYinsi")]), color=GREY, size=28))
    kids.append(button("Service", rt((0, 1), (0, 1), (0, 1), (184, -20), (150, 72)),
                       S("menu.title.service", "联系客服", "Support"),
                       click([bind(MENU + "#PublisherMenuButtons", "OnClickKefu")]), color=GREY, size=28))
    # The developer options open over the title screen and go with it.
    kids.append(hidden_menu())
    return node("Title", [full(), {"type": "SlideInFromEdge", "offset": [0, -120], "duration": 0.3}], kids)


def mode_screen():
    kids = [
        button("Standard", rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (-230, 0), (420, 220)), S("menu.mode.standard", "标准战役", "Battle"),
               click(show("ShowDifficulty", "ChangeToDifficultySelection")), color=GREEN, size=44),
        button("GeneralsMode", rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (230, 0), (420, 220)), S("menu.generals_mode", "将军挑战", "Generals"),
               click(show("ShowGenerals", "ChangeToGeneralSelection") +
                     [bind("Menu Camera#MenuCameraHandler", "MoveLeft")]), color=BLUE, size=44),
        text_node("StandardHint", rt((0.5, 0.5), (0.5, 0.5), (0.5, 1), (-230, -124), (420, 60)),
                  S("menu.mode.standard.hint", "选择难度，与电脑一决胜负", "Pick a difficulty and take on the computer"), 24),
        text_node("GeneralsHint", rt((0.5, 0.5), (0.5, 0.5), (0.5, 1), (230, -124), (420, 60)),
                  S("menu.mode.generals.hint", "逐一击败十位将军", "Beat ten generals one by one"), 24),
        back_button()(click(show("ShowTitle", "ChangeToDefaultMenu"))),
    ]
    return screen("Mode", S("menu.mode.title", "选择模式", "Choose a mode"), kids, (640, 0))


def difficulty_screen():
    kids = []
    for i, (text, hint, n, color) in enumerate(DIFFICULTIES):
        x = -390 + i * 260
        kids.append(button("Difficulty%d" % n, rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (x, 20), (236, 200)), text,
                           click([bind(MENU + "#MainMenuHandler", "StartGame", n)]), color=color, size=48))
        kids.append(text_node("Hint%d" % n, rt((0.5, 0.5), (0.5, 0.5), (0.5, 1), (x, -90), (236, 70)), hint, 22,
                              wrap=True))
    kids.append(back_button()(click(show("ShowMode", "ChangeToDefaultMenu"))))
    return screen("Difficulty", S("menu.difficulty.title", "选择难度", "Choose a difficulty"), kids, (640, 0))


def generals_screen():
    kids = []
    for i, (enum, n) in enumerate(GENERALS):
        row, colm = divmod(i, 5)
        x, y = -400 + colm * 200, 90 - row * 176
        # A general's name and texts are his own (data/ai/generals.json names them; data/strings/*/generals.json
        # holds them), so the card, the info box and his match say the same.
        name, desc, locked = ("@str:general.%s.%s" % (enum, f) for f in ("displayName", "description",
                                                                          "lockedDescription"))
        slot = enum + "Slot"
        kids.append(node(slot, [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (x, y), (176, 158))], [
            node("Glow", [rt((0, 0), (1, 1), (0.5, 0.5), (0, 0), (16, 16)),
                          img("#000000FF", "hud/menus/card", sliced=True)]),
            node(enum, [full(), img(CARD, "hud/menus/card", sliced=True, raycast=True),
                          {"type": "GeneralsSelectionButton", "general": enum, "generalName": name,
                           "description": desc, "lockedDescription": locked, "highlight": "Canvas/Generals/%s/Glow#Image" % slot,
                           "onClickSound": "click", "onClickVolume": 0.4, "onReleaseSound": "click",
                           "click": [bind("Canvas/Generals/%s/%s#GeneralsSelectionButton" % (slot, enum),
                                          "SelectInScreen")]}], [
                text_node("Number", rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -6), (150, 64)), str(n), 52, color=GOLD),
                text_node("Name", rt((0, 0), (1, 0), (0.5, 0), (0, 8), (-16, 66)), name, 26, wrap=True),
            ]),
        ]))
    info = node("InfoBox", [rt((0.5, 0), (0.5, 0), (0.5, 0), (-30, 14), (560, 132)),
                            {"type": "GeneralInfoBox", "infoBox": "Canvas/Generals/InfoBox/Box",
                             "title": "Canvas/Generals/InfoBox/Box/Title#Label",
                             "desc": "Canvas/Generals/InfoBox/Box/Description#Label"}], [
        node("Box", [full(), img("#FFFFFFFF", "hud/hud/panel", sliced=True)], [
            text_node("Title", rt((0, 1), (1, 1), (0.5, 1), (0, -10), (-32, 40)), S("menu.generals.pick", "选择一位将军", "Pick a general"), 30, color=GOLD),
            text_node("Description", rt((0, 0), (1, 1), (0.5, 0.5), (0, -20), (-40, -64)), S("menu.generals.pick.hint", "点击将军查看介绍。", "Tap a general to read about him."), 24,
                      align="UpperCenter", wrap=True),
        ]),
    ])
    kids.append(info)
    kids.append(button("StartGeneral", rt((0.5, 0), (0.5, 0), (0.5, 0), (390, 24), (240, 110)), S("menu.generals.start", "出战", "Fight"),
                       [bind(MENU + "#GeneralsSelection", "StartGame")], color=RED, size=44))
    kids.append(back_button()(click(show("ShowTitle", "ChangeToDefaultMenu") +
                                    [bind(MENU + "#GeneralsSelection", "DeselectCurrent"),
                                     bind("Canvas/HackedMode#HackedModeOption", "ScreenChangeReset"),
                                     bind("Menu Camera#MenuCameraHandler", "MoveRight")])))
    return screen("Generals", S("menu.generals_mode", "将军挑战", "Generals"), kids, (-640, 0))


def toggle_row(name, title, y):
    path = "Canvas/Settings/Panel/%s" % name
    return node(name, [rt((0.5, 1), (0.5, 1), (0.5, 1), (0, y), (600, 64)), img(CARD, "hud/menus/card", sliced=True, raycast=True),
                       {"type": "Button", "transition": "ColorTint",
                        "onClick": [bind(path + "#ToggleOptionVC", "OnButtonPressed")]},
                       {"type": "ToggleOptionVC", "titleLabel": path + "/Title#Label",
                        "onStateImage": path + "/On#Image", "offStateImage": path + "/Off#Image"}], [
        node("Title", [rt((0, 0), (1, 1), (0, 0.5), (24, 0), (-170, -12)), lbl(title, 30, align="MiddleLeft")]),
        node("On", [rt((1, 0.5), (1, 0.5), (1, 0.5), (-20, 0), (110, 56)), img(WHITE, "hud/menus/switch_on", aspect=True)]),
        node("Off", [rt((1, 0.5), (1, 0.5), (1, 0.5), (-20, 0), (110, 56)), img(WHITE, "hud/menus/switch_off", aspect=True)],
             active=False),
    ])


def settings_screen():
    rows = [("Music", S("settings.music", "音乐", "Music")), ("Sound", S("settings.sound", "音效", "Sound effects")),
            ("Damage", S("settings.damage", "伤害数字", "Damage numbers")),
            ("Shake", S("settings.shake", "屏幕震动", "Screen shake")),
            ("Fullscreen", S("settings.fullscreen", "全屏", "Fullscreen"))]
    panel_kids = [toggle_row(n, t, -16 - i * 70) for i, (n, t) in enumerate(rows)]
    vol = "Canvas/Settings/Panel/Volume"
    panel_kids.append(node("Volume", [rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -366), (600, 64)),
                                      img(CARD, "hud/menus/card", sliced=True)], [
        node("Title", [rt((0, 0), (1, 1), (0, 0.5), (24, 0), (-330, -12)), lbl(S("settings.volume", "主音量", "Volume"), 30, align="MiddleLeft")]),
        button("VolumeDown", rt((1, 0.5), (1, 0.5), (1, 0.5), (-200, 0), (80, 60)), "－",
               click([bind("Canvas/Settings#SettingsMenuVC", "VolumeDown")]), color=GREY, size=36),
        node("Value", [rt((1, 0.5), (1, 0.5), (1, 0.5), (-100, 0), (100, 60)), lbl("100%", 30)]),
        button("VolumeUp", rt((1, 0.5), (1, 0.5), (1, 0.5), (-12, 0), (80, 60)), "＋",
               click([bind("Canvas/Settings#SettingsMenuVC", "VolumeUp")]), color=GREY, size=36),
    ]))
    # The language: the button names the language in force (each table's own "language.name") and switches
    # to the next one; every open label relayouts at once.
    panel_kids.append(node("Language", [rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -436), (600, 64)),
                                        img(CARD, "hud/menus/card", sliced=True)], [
        node("Title", [rt((0, 0), (1, 1), (0, 0.5), (24, 0), (-330, -12)),
                       lbl(S("settings.language", "语言", "Language"), 30, align="MiddleLeft")]),
        button("LanguageSwitch", rt((1, 0.5), (1, 0.5), (1, 0.5), (-12, 0), (268, 56)), S("language.name", "中文", "English"),
               click([bind("Canvas/Settings#SettingsMenuVC", "NextLanguage")]), color=BLUE, size=30),
    ]))
    p = "Canvas/Settings/Panel/"
    kids = [node("Panel", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -40), (640, 520)),
                           img(PANEL, "hud/menus/panel", sliced=True)], panel_kids),
            back_button()(click(show("ShowTitle", "ChangeToDefaultMenu")))]
    s = screen("Settings", S("menu.settings", "设置", "Settings"), kids, (0, -640))
    s["components"].append({"type": "SettingsMenuVC", "musicOption": p + "Music#ToggleOptionVC",
                            "soundOption": p + "Sound#ToggleOptionVC", "damageOption": p + "Damage#ToggleOptionVC",
                            "shakeOption": p + "Shake#ToggleOptionVC",
                            "fullscreenOption": p + "Fullscreen#ToggleOptionVC", "volumeLabel": vol + "/Value#Label",
                            "volumeFormat": "{0}%", "volumeStep": 10, "switchToggle": "click", "switchVolume": 0.6})
    return s


def credits_screen():
    kids = [node("Panel", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -40), (900, 520)),
                           img(PANEL, "hud/menus/panel", sliced=True)], [
        text_node("Text", rt((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-60, -40)), CREDITS, 22, align="UpperCenter",
                  wrap=True, spacing=1.1),
    ]), back_button()(click(show("ShowTitle", "ChangeToDefaultMenu") +
                              [bind("Menu Camera#MenuCameraHandler", "MoveLeft")]))]
    return screen("Credits", S("menu.credits", "制作人员", "Credits"), kids, (640, 0))


def hidden_menu():
    h = "Canvas/Title/HiddenMenu"
    dev_on = [bind(MENU + "#MainMenuHandler", "PlayGameButtonDevMode"), bind(h + "#SecretButtonHandler", "DevModeOn")]
    dev_off = [bind(MENU + "#MainMenuHandler", "PlayGameButtonDevMode"), bind(h + "#SecretButtonHandler", "DevModeOff")]
    return node("HiddenMenu", [rt((0, 0.5), (0, 0.5), (0, 0.5), (24, -40), (330, 260)),
                               img(PANEL, "hud/menus/panel", sliced=True, raycast=True),
                               {"type": "DelayedOpenUp", "items": [h]},
                               {"type": "SecretButtonHandler", "onButton": h + "/DevOn", "offButton": h + "/DevOff"}], [
        text_node("Caption", rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -14), (300, 44)), S("menu.dev.caption", "开发者选项", "Developer options"), 30, color=GOLD),
        button("DevOff", rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 4), (290, 80)), S("menu.dev.off", "开发者模式：关", "Developer mode: off"), click(dev_on),
               color=GREY, size=28),
        button("DevOn", rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 4), (290, 80)), S("menu.dev.on", "开发者模式：开", "Developer mode: on"), click(dev_off),
               color=RED, size=28) | {"active": False},
        button("CloseHidden", rt((0.5, 0), (0.5, 0), (0.5, 0), (0, 14), (200, 64)), S("menu.dev.close", "收起", "Close"),
               click([bind(h + "#DelayedOpenUp", "Close")]), color=CARD, size=26),
    ], active=False)


def hacked_option():
    h = "Canvas/HackedMode"
    # From the centre, so that the lowered place (HackedModeOption: 0.99 x half the canvas height below the
    # centre) is the bottom edge; on the title it sits a little higher.
    return node("HackedMode", [rt((0.5, 0.5), (0.5, 0.5), (0, 0), (-544, -290), (230, 64)),
                               {"type": "HackedModeOption", "text": h + "/Caption#Label", "checkBox": h + "/Box#Image",
                                "check": h + "/Box/Tick#Label", "activedColor": "#FF6A5AFF", "activated": "click",
                                "deactivated": "click"}], [
        node("Box", [rt((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (64, 64)), img(WHITE, "hud/menus/card", sliced=True, raycast=True),
                     {"type": "Button", "transition": "ColorTint", "onClick": [bind(h + "#HackedModeOption", "SwapHackMode")]}], [
            node("Tick", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (48, 48)), lbl("√", 44, color=GREEN)]),
        ]),
        node("Caption", [rt((0, 0), (1, 1), (0, 0.5), (80, 0), (-80, 0)), lbl(S("menu.hacked_mode", "黑客模式", "Hacked mode"), 30, align="MiddleLeft")]),
    ])


def version_label():
    v = "Canvas/Version"
    return node("Version", [rt((1, 0), (1, 0), (1, 0), (-16, 12), (240, 48)), img("#FFFFFF00", raycast=True),
                            {"type": "SecretBetaButton", "regularBeta": v + "/Regular#Label", "ghostBeta": v + "/Ghost#Label",
                             "maxTime": 1.5, "tapsNeeded": 3}], [
        node("Regular", [full(), lbl("", 24, color="#FFFFFFCC", align="MiddleRight"), {"type": "DisplayVersionNumber"}]),
        node("Ghost", [full(), lbl("", 24, color="#9FE8FF66", align="MiddleRight", outline=False),
                       {"type": "DisplayVersionNumber"}]),
    ])


def achievement_row():
    """One row of the achievement list: icon, title and description on a card; a lock over it while not earned."""
    return {"name": "MenuAchievementRow", "active": False,
            "components": [rt((0, 1), (0, 1), (0, 1), (0, 0), (372, 92)), img(CARD, "hud/menus/panel", sliced=True),
                           {"type": "AchievementMainMenuBar", "achievementName": "Name#Label",
                            "description": "Desc#Label", "achievementIcon": "Icon#Image", "barImage": "#Image",
                            "lockedImage": "Lock#Image", "lockedSprite": "hud/hud/icon_lock"}],
            "children": [
                node("Icon", [rt((0, 0.5), (0, 0.5), (0, 0.5), (10, 0), (72, 72)), img(WHITE, aspect=True)]),
                # The title stops short of the lock in the top right corner (a long one shrinks to fit).
                text_node("Name", rt((0, 0.5), (1, 1), (0, 0.5), (92, -2), (-136, -6)), "", 26, color=GOLD,
                          align="MiddleLeft"),
                text_node("Desc", rt((0, 0), (1, 0.5), (0, 0.5), (92, 4), (-100, -4)), "", 18, align="MiddleLeft",
                          wrap=True, outline=False),
                node("Lock", [rt((1, 1), (1, 1), (1, 1), (-6, -6), (34, 34)), img(WHITE, "hud/hud/icon_lock",
                                                                              aspect=True)]),
            ]}


def achievements_list():
    """The in-game achievement list: every achievement in menu order, five rows to a column, the columns scrolled
    sideways; it opens over the title screen and closes with its button or the back key."""
    a = "Canvas/AchievementsList"
    return node("AchievementsList", [full(), img("#0A0E14E6", raycast=True),
                                     {"type": "DelayedOpenUp", "items": [a]}, {"type": "Achievements"}], [
        text_node("Title", rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -20), (760, 70)),
                  S("menu.achievements.title", "成就", "Awards"), 52, color=GOLD),
        button("Close", rt((0, 1), (0, 1), (0, 1), (24, -24), (200, 80)), S("menu.back", "返回", "Back"),
               click([bind(a + "#DelayedOpenUp", "Close"), bind(MENU + "#MainMenuStartUp", "ChangeToDefaultMenu")]),
               color=GREY, size=30, icon="hud/menus/chevron",
               flip=True),
        # Five rows of 92 a column, 102 apart (500 high) in a view from below the back button (112 from the top)
        # to 16 above the bottom: every row of a column is seen whole.
        node("View", [rt((0, 0), (1, 1), (0.5, 0.5), (0, -48), (-80, -128)),
                      img("#00000000", raycast=True), {"type": "RectMask"},
                      {"type": "ScrollRect", "content": a + "/View/Content#RectTransform"}], [
            node("Content", [rt((0, 1), (0, 1), (0, 1), (0, 0), (2280, 520)),
                             {"type": "ShowAllAchievements", "baseAchievementBar": "@MenuAchievementRow",
                              "achievements": a + "#Achievements", "rowHeight": 102, "rowsPerColumn": 5,
                              "columnWidth": 384}]),
        ]),
    ], active=False)


def loading_overlay():
    return node("Loading", [full(), img("#0A0E14D0", raycast=True)], [
        text_node("Text", rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (700, 90)), "", 52, color=GOLD),
    ], active=False)


def message_line():
    return node("MessageLine", [rt((0, 1), (1, 1), (0.5, 1), (0, -108), (-240, 48)),
                                lbl("", 28, color="#FF000000"),
                                {"type": "ErrorMessageText", "lifeTime": 2, "fadeSpeed": 1, "startColor": "#FF0000FF"}])


def main_menu():
    c = "Canvas/"
    buttons = {"type": "MainMenuButtonHandler",
               "worldButtons": [c + "%s/%s#Button" % p for p in [("Title", "Play"), ("Title", "Generals"),
                                                                 ("Title", "Settings"), ("Title", "Credits"),
                                                                 ("Mode", "Standard"), ("Mode", "GeneralsMode")]]}
    sounds = {"type": "MenuMovementSounds", "woosh": "click", "volume": 0.3, "impactNoise": "click",
              "impactVolume": 0.2, "logo": c + "Title/Logo", "menuAnimator": "Canvas#Animator",
              "buttonClick": "click", "clickVolume": 0.7}
    canvas = node("Canvas", [{"type": "RectTransform"},
                             {"type": "CanvasScaler", "referenceResolution": [1136, 640], "matchHeight": 1,
                              "keepWidth": True},
                             {"type": "Canvas", "renderMode": "ScreenSpace", "sortingOrder": 10},
                             # The screens' animation; its clip events reach the two components after it.
                             {"type": "Animator", "controller": "menu/main_menu"}, buttons, sounds],
                  [title_screen(), mode_screen(), difficulty_screen(), generals_screen(), settings_screen(),
                   credits_screen(), hacked_option(), version_label(), achievements_list(), message_line(),
                   loading_overlay()])
    controller = node(MENU, [
        {"type": "EventSystem"},
        {"type": "MainMenuStartUp", "menuAnimator": "Canvas#Animator",
         "difficultyBackButton": c + "Difficulty/Back#Button", "modeSelectionBackButton": c + "Mode/Back#Button",
         "generalsBackButton": c + "Generals/Back#Button", "creditsBackButton": c + "Credits/Back#Button",
         "settingsBackButton": c + "Settings/Back#Button",
         "achievementsBackButton": c + "AchievementsList/Close#Button", "hackedMode": c + "HackedMode#HackedModeOption",
         "menuMusic": MENU + "/MenuMusic#AudioSource", "menuCamera": "Menu Camera#MenuCameraHandler"},
        {"type": "MainMenuHandler", "loadingText": c + "Loading/Text#Label", "loadingScreen": c + "Loading"},
        {"type": "GeneralsSelection", "mainMenu": MENU + "#MainMenuHandler", "clickedSound": "click",
         "failedClickSound": "error_buzz", "volume": 0.5,
         "buttons": [c + "Generals/%sSlot/%s#GeneralsSelectionButton" % (g[0], g[0]) for g in GENERALS],
         "lockedImage": "@MenuGeneralLock", "checkMark": "@MenuGeneralCheck",
         "infoBox": c + "Generals/InfoBox#GeneralInfoBox", "hackedModeOption": c + "HackedMode#HackedModeOption",
         "onClick": [bind(c + "MessageLine#ErrorMessageText", "DisplayErrorMessage",
                             S("menu.generals.pick_unlocked", "请先选择一位已解锁的将军", "Pick an unlocked general first"))]},
        {"type": "IconButtonHandler", "isReleaseMode": True, "errorText": c + "MessageLine#ErrorMessageText",
         "socialButton": c + "Title/SignIn#SocialLogin", "internalAchievements": c + "AchievementsList#DelayedOpenUp",
         "animationEvents": [bind(MENU + "#MainMenuStartUp", "ChangeToAchievementsMenu")]},
        {"type": "MatchSoundPlayers", "worldSoundEffect": "@MenuWorldSoundPlayer",
         "UISoundEffect": "@MenuUISoundPlayer"},
        {"type": "PublisherMenuButtons"},
    ], [node("MenuMusic", [{"type": "AudioSource", "clip": "menu", "volume": 0.5, "loop": True, "playOnAwake": True}])])
    root = {"name": "_Scenes/MainMenu", "children": menu_scenery() + [controller, canvas]}
    lock = {"name": "MenuGeneralLock", "components": [full(), img("#0A0E14B8")], "children": [
        node("Icon", [rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -10), (60, 60)), img(WHITE, "hud/hud/icon_lock", aspect=True)])]}
    check = {"name": "MenuGeneralCheck", "components": [rt((1, 1), (1, 1), (0.5, 0.5), (-26, -26), (52, 52)),
                                                        img(GREEN, "hud/menus/coin")], "children": [
        node("Mark", [full(), lbl("<b>√</b>", 34)])]}
    sounds = [{"name": "MenuUISoundPlayer", "components": [{"type": "AudioSource", "volume": 0.8, "loop": False}]},
              {"name": "MenuWorldSoundPlayer", "components": [{"type": "AudioSource", "volume": 0.9, "loop": False}]}]
    return {"templates": sounds + [lock, check, achievement_row(), root]}


# --------------------------------------------------------------------------------------------------------------
# The menu's screen animation: one state per screen, entered from any state by its trigger.

def menu_animation():
    screens = ["Title", "Mode", "Difficulty", "Generals", "Settings", "Credits"]
    triggers = {"Title": "ShowTitle", "Mode": "ShowMode", "Difficulty": "ShowDifficulty", "Generals": "ShowGenerals",
                "Settings": "ShowSettings", "Credits": "ShowCredits"}
    controller = {"comment": "The main menu's screens: each trigger shows its screen (SkipToGenerals opens the "
                             "generals screen at once, coming back from a generals match).",
                  "parameters": [{"name": t, "type": "trigger"} for t in list(triggers.values()) + ["SkipToGenerals"]],
                  "layers": [{"name": "Base", "defaultState": "Title",
                              "states": [{"name": s, "clip": "show_" + s.lower()} for s in screens] +
                                        [{"name": "GeneralsAtOnce", "clip": "show_generals_at_once"}],
                              "transitions": [{"from": "Any State", "to": s, "conditions": [{"parameter": triggers[s]}]}
                                              for s in screens] +
                                             [{"from": "Any State", "to": "GeneralsAtOnce",
                                               "conditions": [{"parameter": "SkipToGenerals"}]}]}]}
    clips = {}
    for s in screens + ["GeneralsAtOnce"]:
        target = "Generals" if s == "GeneralsAtOnce" else s
        objects = [{"path": o, "property": "active", "keys": [{"time": 0, "value": o == target}]}
                   for o in screens]
        clip = {"comment": "Shows the %s screen and hides the others." % target.lower(), "length": 0.3, "loop": False,
                "objects": objects}
        if s == "GeneralsAtOnce":
            clip["events"] = [{"time": 0.01, "function": "ChangeInteractable", "bool": True}]
        else:
            objects.append({"path": target, "property": "localScale",
                            "keys": [{"time": 0, "value": [0.94, 0.94, 1]}, {"time": 0.3, "value": [1, 1, 1], "ease": "out"}]})
            clip["events"] = [{"time": 0, "function": "ChangeInteractable", "bool": False},
                              {"time": 0.01, "function": "PlayWoosh"},
                              {"time": 0.28, "function": "PlaySubtleImpact"},
                              {"time": 0.3, "function": "ChangeInteractable", "bool": True}]
        if s == "Title":
            # The first showing is the scene's start: no sound.
            clip["events"] = [e for e in clip["events"] if e["function"] == "ChangeInteractable"]
        clips["show_" + s.lower().replace("generalsatonce", "generals_at_once")] = clip
    return controller, clips


# --------------------------------------------------------------------------------------------------------------
# The consent form and the splashes.

def consent():
    f = "Canvas/AgreeForm"
    form = node("AgreeForm", [full()], [
        node("Dim", [full(), img("#0A0E14E6", raycast=True)]),
        node("Panel", [rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (900, 580)), img(PANEL, "hud/menus/panel", sliced=True)], [
            text_node("Title", rt((0.5, 1), (0.5, 1), (0.5, 1), (0, -20), (800, 64)), S("consent.title", "用户协议与隐私说明", "Terms of use and privacy"), 44, color=GOLD),
            node("Box", [rt((0, 0), (1, 1), (0.5, 0.5), (0, 10), (-60, -220)), img("#141C28FF", "hud/menus/card", sliced=True)], [
                text_node("Content", rt((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-40, -28)), "", 24, align="UpperLeft",
                          wrap=True, spacing=1.15),
            ]),
            button("Agree", rt((0.5, 0), (0.5, 0), (0.5, 0), (170, 24), (300, 96)), S("consent.agree", "同意", "Agree"),
                   [bind("Canvas#StartUiManage", "OnClickAgree")], color=GREEN, size=40),
            button("Refuse", rt((0.5, 0), (0.5, 0), (0.5, 0), (-170, 24), (300, 96)), S("consent.refuse", "不同意", "Refuse"),
                   [bind("Canvas#StartUiManage", "OnClickRefuse")], color=GREY, size=40),
        ]),
    ])
    splash = node("SplashForm", [full(), img("#10151FFF")], [
        text_node("Name", rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 40), (900, 160)), S("game.name.bold", "<b>时空前线</b>", "<b>Timefront</b>"), 110, color=GOLD),
        text_node("Hint", rt((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -80), (900, 60)),
                  S("splash.age_note", "本游戏适合 8 岁以上玩家。请合理安排游戏时间。",
                    "For players aged 8 and up. Please keep your play time reasonable."), 26),
    ], active=False)
    canvas = node("Canvas", [{"type": "RectTransform"},
                             {"type": "CanvasScaler", "referenceResolution": [1136, 640], "matchHeight": 1, "keepWidth": True},
                             {"type": "Canvas", "renderMode": "ScreenSpace", "sortingOrder": 10},
                             {"type": "StartUiManage", "AgreeForm": f, "SplashForm": "Canvas/SplashForm",
                              "AgreeContent": f + "/Panel/Box/Content#Label"}], [form, splash])
    cam = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
           "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": "#10151FFF"}, {"type": "AudioListener"}]}
    es = node("EventSystem", [{"type": "EventSystem"}])
    return {"templates": [{"name": "_Scenes/Consent", "children": [cam, es, canvas]}]}


def splash():
    cam = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
           "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#10151FFF"}]}
    # The two halves meet at the centre in any language: the first ends there (right-aligned), the second
    # starts there (left-aligned).
    piece = lambda name, text, x, color, align: {"name": name, "position": [x, 0.3, 0],
                                                 "components": [{"type": "TextRenderer", "text": text, "fontSize": 1.8,
                                                          "alignment": align,
                                                          "color": color, "outlineWidth": 0.06,
                                                          "outlineColor": "#141A22FF"}]}
    logo = {"name": "Logo", "components": [{"type": "AnimatedSplash", "max": "Logo/Time", "games": "Logo/Front",
                                            "maxEndPosition": [-0.05, 0.3, 0], "gamesEndPosition": [0.05, 0.3, 0],
                                            "speed": [9, 0, 0], "delayTime": 1.2}],
            "children": [piece("Time", S("splash.logo.first", "时空", "Time"), -12, "#FFE9A8FF", "Right"),
                         piece("Front", S("splash.logo.second", "前线", "front"), 12, "#FFFFFFFF", "Left"),
                         {"name": "Studio", "position": [0, -1.6, 0],
                          "components": [{"type": "TextRenderer", "text": S("splash.studio", "时空前线开发组 出品", "A Timefront team game"), "fontSize": 0.5,
                                          "color": "#B8C4D9FF"}]}]}
    return {"templates": [{"name": "_Scenes/Splash", "children": [cam, logo]}]}


def write(path, doc):
    full_path = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full_path), exist_ok=True)
    with open(full_path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_texts():
    for lang, i in (("zh", 0), ("en", 1)):
        write("strings/%s/menus.json" % lang, {k: v[i] for k, v in sorted(TEXTS.items())})


def main():
    write("menu/main_menu.json", main_menu())
    controller, clips = menu_animation()
    write("anim/menu/main_menu.controller.json", controller)
    for name, clip in clips.items():
        write("anim/menu/%s.clip.json" % name, clip)
    write("publisher/consent/consent.json", consent())
    write("publisher/splash/splash.json", splash())
    write_texts()


if __name__ == "__main__":
    main()
