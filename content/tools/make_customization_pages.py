#!/usr/bin/env python3
"""Writes the customization prefabs of the pack (content/prefabs/customization/): the menu's
character page and its hats, glasses, wardrobe and dog pages, the dogs' studio, the things a cat
wears, and the party-day level.

The files are committed; run this again after changing a page:
    python3 content/tools/make_customization_pages.py
The menu scene places the pages (and sets what they reach outside themselves); the gameplay
scene places the wearables under the cat and the level under mode 2.
"""
import json
import os

from level_languages import languages

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "prefabs", "customization")

LOOKS = [("cat_orange_tabby", "Ginger", 0), ("cat_grey", "Smoky", 100), ("cat_tuxedo", "Tuxedo", 150),
         ("cat_calico", "Calico", 200), ("cat_siamese", "Siamese", 300), ("cat_black", "Midnight", 400),
         ("cat_white", "Snowball", 500)]
HATS = ["Top hat", "Party cone", "Sun hat", "Crown", "Baseball cap", "Beanie"]
HAT_PRICES = [0, 0, 150, 400, 100, 250]
GLASSES = ["Round glasses", "Sunglasses", "Star glasses", "Heart glasses", "Nerd glasses", "Ski goggles"]
GLASSES_PRICES = [0, 0, 200, 250, 150, 300]
DOGS = [("dog_beagle", "Beagle"), ("dog_pug", "Pug"), ("dog_husky", "Husky")]
# The glasses a level lets the cat try on (glasses.glb ids)
PARTY_GLASSES = [(1, "Sunglasses"), (2, "Stars"), (3, "Hearts"), (5, "Goggles")]

WHITE = "#ffffff"


def rect(pos, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchoredPosition": list(pos), "sizeDelta": list(size),
                                                  "anchorMin": list(anchor), "anchorMax": list(anchor),
                                                  "pivot": list(pivot)}}


def fill():
    return {"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [0, 0], "anchorMin": [0, 0],
                                                  "anchorMax": [1, 1], "pivot": [0.5, 0.5]}}


def image(color, sprite=None, raycast=True):
    f = {"color": color}
    if sprite:
        f["sprite"] = sprite
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def text(value, size, color=WHITE, align=4, bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align,
                                       "fontStyle": 1 if bold else 0}}


def label(value, size=36, color=WHITE):
    return {"name": "Label", "components": [fill(), text(value, size, color)]}


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, pos, size, color, caption, calls, anchor=(0.5, 0.5), font=36, active=True, children=()):
    o = {"name": name, "components": [rect(pos, size, anchor), image(color), {"type": "Button", "fields": {"onClick": calls}}],
         "children": [label(caption, font)] + list(children)}
    if not active:
        o["active"] = False
    return o


def caption(name, pos, size, value, font, color=WHITE, anchor=(0.5, 0.5), bold=True, align=4):
    return {"name": name, "components": [rect(pos, size, anchor), text(value, font, color, align, bold)]}


def page_root(name, components=()):
    return {"name": name, "active": False, "components": [fill(), image("#00000000")] + list(components)}


def dialog(root, name, title, body, color="#6d4c41"):
    """A centred message box with an OK button that closes it."""
    path = root + "/" + name
    return {"name": name, "active": False, "components": [fill(), image("#00000099")], "children": [
        {"name": "Box", "components": [rect((0, 0), (820, 460)), image(color)], "children": [
            caption("Title", (0, 140), (780, 80), title, 52),
            caption("Text", (0, 30), (740, 100), body, 36, bold=False),
            button("OK", (0, -140), (260, 100), "#43a047", "OK",
                   [call(root, "UiClickSound.Click"), call(path, "SetActive", False)])]}]}


def coins_bar(root):
    return {"name": "Coins", "components": [rect((210, -240), (320, 80), (0, 1)), image("#00000066")], "children": [
        {"name": "Coin", "components": [rect((-115, 0), (60, 60)), image(WHITE, "bonus_coin", False)]},
        caption("Value", (30, 0), (220, 60), "0", 44, "#ffd23f", align=3)]}


def arrows(root, method_prev, method_next, target):
    return [button("Previous", (-480, 20), (150, 150), "#ff9f43", "<", [call(target, method_prev)], font=80),
            button("Next Look", (480, 20), (150, 150), "#ff9f43", ">", [call(target, method_next)], font=80)]


def dump_object(o, indent):
    """One object a line, its children below it, one step further in."""
    head = {k: v for k, v in o.items() if k != "children"}
    line = json.dumps(head, ensure_ascii=False, separators=(", ", ": "))
    kids = o.get("children")
    if not kids:
        return " " * indent + line
    inner = ",\n".join(dump_object(c, indent + 2) for c in kids)
    return " " * indent + line[:-1] + ', "children": [\n' + inner + "\n" + " " * indent + "]}"


def write(name, root, comment):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write("// " + "\n// ".join(comment.strip().splitlines()) + "\n")
        f.write('{ "objects": [\n' + dump_object(root, 2) + "\n] }\n")


# ---- the character page -------------------------------------------------------------------

def character_page():
    root = "Character Selection"
    looks = root + "/Looks"
    lock = looks + "/Lock"
    dad = {"type": "characterSelectionDad", "fields": {
        "_lock": lock, "_tex": [t for t, _, _ in LOOKS], "price": [p for _, _, p in LOOKS],
        "names": [n for _, n, _ in LOOKS], "_gameplayMat": "cat_gameplay", "_selectionMat": "cat_preview",
        "select_btn": looks + "/Select", "video_btn": looks + "/Video",
        "not_enough_coins": root + "/Not Enough Coins", "purchase_successful": root + "/Purchase Successful",
        "nameText": {"path": root + "/Name", "component": "Text"},
        "priceText": {"path": lock + "/Price", "component": "Text"},
        "coinsText": {"path": looks + "/Coins/Value", "component": "Text"}}}
    page = page_root(root, [dad, {"type": "UiClickSound"}])
    selected = {"name": "Selected", "active": False, "components": [rect((0, 250), (600, 60), (0.5, 0)),
                                                                      text("Your cat wears this look in play", 34, "#2e7d32")]}
    page["children"] = [
        caption("Title", (0, -240), (1400, 110), "Choose your cat", 84, "#3e2723", (0.5, 1)),
        caption("Name", (0, -350), (600, 80), LOOKS[0][1], 56, "#4e342e", (0.5, 1)),
        # Next and Back: what they open is outside the page (the menu scene sets their calls)
        button("Next", (-200, 120), (320, 120), "#43a047", "Next", [], (1, 0), font=48),
        button("Back", (160, 100), (220, 90), "#546e7a", "Back", [], (0, 0), font=34),
        {"name": "Looks", "components": [fill()], "children": arrows(root, "characterSelectionDad.previous",
                                                                      "characterSelectionDad.next", root) + [
            coins_bar(root),
            # the padlock over a locked look, its price and the Buy button
            {"name": "Lock", "components": [fill()], "children": [
                {"name": "Padlock", "components": [rect((230, 150), (110, 110)), image("#37474f", "lock", False)]},
                {"name": "Price Bar", "components": [rect((0, 270), (420, 70), (0.5, 0)), image("#fff3e0")], "children": [
                    {"name": "Coin", "components": [rect((-150, 0), (54, 54)), image(WHITE, "bonus_coin", False)]}]},
                {"name": "Price", "components": [rect((30, 270), (300, 60), (0.5, 0)), text("100", 44, "#3e2723")]},
                button("Buy", (-200, 140), (340, 110), "#fb8c00", "Buy", [call(root, "characterSelectionDad.buy_button")],
                       (0.5, 0), font=44)]},
            button("Video", (200, 140), (340, 110), "#8e24aa", "Free by video",
                   [call(root, "characterSelectionDad.show_rewarded")], (0.5, 0), font=36),
            button("Select", (0, 140), (380, 110), "#43a047", "Use this cat",
                   [call(root, "characterSelectionDad.select_button"), call(looks + "/Selected", "SetActive", True)],
                   (0.5, 0), font=44),
            selected,
            # the other wardrobes (the menu scene sets what they open)
            {"name": "Wardrobes", "components": [rect((-170, 40), (260, 560), (1, 0.5))], "children": [
                button(n, (0, 210 - 140 * i), (240, 110), c, n, [], font=38)
                for i, (n, c) in enumerate([("Hats", "#1e88e5"), ("Glasses", "#00897b"), ("Wardrobe", "#d81b60"),
                                            ("Dogs", "#6d4c41")])]}]},
        dialog(root, "Not Enough Coins", "Not enough coins", "Win levels and claim bonuses to earn more.", "#c62828"),
        dialog(root, "Purchase Successful", "Purchase successful!", "The look is yours. Press Use this cat.", "#2e7d32"),
    ]
    write("character_page.json", page, """
The menu's character page: the cat's looks on the turntable cat (characterSelectionDad: the
arrows, the padlock with the price and Buy, the video unlock, Use this cat, the two dialogs),
the balance, and buttons to the hats, glasses, wardrobe and dog pages. Made by
tools/make_customization_pages.py; the menu scene sets what Next, Back and the wardrobe
buttons open.""")


# ---- the hats and glasses pages -------------------------------------------------------------

def wearable_page():
    root = "Wearable Page"
    shop = {"type": "WearableShop", "fields": {
        "list": None, "prices": HAT_PRICES, "names": HATS,
        "nextButton": root + "/Next Look", "previousButton": root + "/Previous", "lockImage": root + "/Padlock",
        "lockButton": root + "/Locked", "selectButton": root + "/Wear", "buyButton": root + "/Buy",
        "priceBar": root + "/Price Bar", "priceText": {"path": root + "/Price Bar/Price", "component": "Text"},
        "coinsText": {"path": root + "/Coins/Value", "component": "Text"},
        "nameText": {"path": root + "/Name", "component": "Text"}, "not_enough_coins": root + "/Not Enough Coins"}}
    page = page_root(root, [shop, {"type": "UiClickSound"}])
    worn = {"name": "Worn", "active": False, "components": [rect((0, 250), (600, 60), (0.5, 0)),
                                                            text("Your cat wears it in play", 34, "#2e7d32")]}
    page["children"] = [
        caption("Title", (0, -240), (1400, 110), "Hats", 84, "#3e2723", (0.5, 1)),
        caption("Name", (0, -350), (600, 80), HATS[0], 56, "#4e342e", (0.5, 1)),
        coins_bar(root),
    ] + arrows(root, "WearableShop.Previous", "WearableShop.Next", root) + [
        {"name": "Padlock", "components": [rect((230, 150), (110, 110)), image("#37474f", "lock", False)]},
        {"name": "Price Bar", "components": [rect((0, 270), (420, 70), (0.5, 0)), image("#fff3e0")], "children": [
            {"name": "Coin", "components": [rect((-150, 0), (54, 54)), image(WHITE, "bonus_coin", False)]},
            caption("Price", (30, 0), (300, 60), "150", 44, "#3e2723")]},
        {"name": "Locked", "components": [rect((-200, 140), (300, 110), (0.5, 0)), image("#90a4ae")],
         "children": [label("Locked", 40)]},
        button("Buy", (200, 140), (300, 110), "#fb8c00", "Buy", [call(root, "WearableShop.Buy")], (0.5, 0), font=44),
        button("Wear", (0, 140), (340, 110), "#43a047", "Wear it",
               [call(root, "WearableShop.Select"), call(root + "/Worn", "SetActive", True)], (0.5, 0), font=44),
        worn,
        # Back returns to the character page (set by the menu scene) after showing the stored item again
        button("Back", (160, 100), (220, 90), "#546e7a", "Back", [], (0, 0), font=34),
        dialog(root, "Not Enough Coins", "Not enough coins", "Win levels and claim bonuses to earn more.", "#c62828"),
    ]
    write("wearable_page.json", page, """
A hats or glasses page of the character page (WearableShop over the turntable cat's Hats_list
or Glasses_list): the arrows, the padlock, the locked button, the price bar with Buy, Wear it,
the balance and the not-enough-coins dialog. Placed twice by the menu scene, which names the
list, the prices and the names. Made by tools/make_customization_pages.py.""")


# ---- the wardrobe: collar colours and Dad's hair colours ------------------------------------

COLLARS = [("Red collar", "collar_red", "#c62832", 0), ("Blue collar", "collar_blue", "#285ac8", 120),
           ("Gold collar", "collar_gold", "#e1af28", 300)]
HAIR = [("Black hair", "hair_black", "#2b2b2b", "#ffffff", 80), ("Blonde hair", "hair_blonde", "#f2d27a", "#fff6d8", 120),
        ("Grey hair", "hair_grey", "#9e9e9e", "#eeeeee", 150)]


def card(root, name, pos, swatch, price, fields):
    path = root + "/Cards/" + name
    sel = {"type": "accessory_selection", "fields": dict(fields, watch_video=path + "/Video Offer")}
    # Use lies under Buy (drawn before it, so Buy covers it) until the card is owned and Buy hides
    use = button("Use", (0, -165), (200, 56), "#43a047", "Use", [call(path, "accessory_selection.Select_button")], font=28)
    return {"name": name, "components": [rect(pos, (240, 260)), image("#fff3e0"), sel], "children": [
        # child 0: the swatch and the name; 1, 2 and 3: padlock, price and Buy (hidden once owned)
        {"name": "Swatch", "components": [rect((0, 65), (200, 90)), image(swatch)], "children": [
            caption("Name", (0, -65), (230, 40), name, 28, "#3e2723"), use]},
        {"name": "Padlock", "components": [rect((95, 105), (48, 48)), image("#37474f", "lock", False)]},
        caption("Price", (0, -45), (230, 40), "%d coins" % price, 28, "#6d4c41", bold=False),
        button("Buy", (0, -100), (200, 56), "#fb8c00", "Buy", [call(path, "accessory_selection.Buy_item", price)], font=28),
        # the offer when the coins do not cover the price: the same unlock for a rewarded video
        {"name": "Video Offer", "active": False, "components": [rect((0, 0), (240, 260)), image("#4a148cff")], "children": [
            caption("Text", (0, 75), (230, 90), "Not enough coins.\nWatch a video?", 28),
            button("Watch", (0, -15), (210, 64), "#8e24aa", "Watch video",
                   [call(path, "accessory_selection.Unlock_with_video")], font=28),
            button("Close", (0, -90), (180, 56), "#546e7a", "No thanks", [call(path + "/Video Offer", "SetActive", False)],
                   font=26)]}]}


def wardrobe_page():
    root = "Wardrobe Page"
    page = page_root(root, [{"type": "UiClickSound"}])
    cards = []
    for i, (name, tex, swatch, price) in enumerate(COLLARS):
        cards.append(card(root, name, (250 + 280 * i, 60), swatch, price,
                          {"_mat": ["cat_collar"], "_tex": [tex], "accessory_cat": 1, "accessory_num": i}))
    for i, (name, tex, swatch, tint, price) in enumerate(HAIR):
        cards.append(card(root, name, (250 + 280 * i, -290), swatch, price,
                          {"_mat": ["father_hair", "father_hair"], "_tex": [tex], "accessory_cat": 2,
                           "accessory_num": i, "isHair": True, "color": tint, "emission_color": "#000000"}))
    page["children"] = [
        caption("Title", (0, -240), (1400, 110), "Wardrobe", 84, "#3e2723", (0.5, 1)),
        # the coins the bonus games pay, which the wardrobe spends (coins_handler counts them on child 0)
        {"name": "Coins", "components": [rect((210, -240), (320, 80), (0, 1)), image("#00000066"),
                                         {"type": "coins_handler", "fields": {"wait": 0}}], "children": [
            caption("Value", (85, 0), (140, 60), "0", 44, "#ffd23f", align=3),
            {"name": "Coin", "components": [rect((-20, 0), (54, 54)), image(WHITE, "bonus_coin", False)]},
            caption("Caption", (-100, 0), (110, 60), "Bonus", 30, WHITE)]},
        caption("Collars", (530, 215), (500, 50), "The cat's collar", 38, "#3e2723"),
        caption("Hair", (530, -130), (500, 50), "Dad's hair", 38, "#3e2723"),
        {"name": "Cards", "components": [fill()], "children": cards},
        button("Back", (160, 100), (220, 90), "#546e7a", "Back", [], (0, 0), font=34),
    ]
    write("wardrobe_page.json", page, """
The wardrobe page of the character page: accessory cards (accessory_selection) in two rows,
the cat's collar colours (category 1, on the material `cat_collar` both cats wear) and Dad's
hair colours (category 2, on `father_hair`). A card's Buy spends the bonus games' coins
("total_coins", shown top left), its video offer unlocks the same card for a rewarded video;
Use, once it is owned, puts it on again. Made by tools/make_customization_pages.py; the menu
scene sets what Back opens.""")


# ---- the dog choice -------------------------------------------------------------------------

def dog_page():
    root = "Dog Page"
    tween = {"type": "customization::CutsceneTweener", "fields": {
        "cameraObject": None, "next_trigger": None, "Dogselection_canvas": None, "CameraTransform": []}}
    page = page_root(root, [tween, {"type": "dog_selection"}, {"type": "UiClickSound"}])
    page["children"] = [
        caption("Title", (0, -240), (1400, 110), "Who walks with your cat?", 72, "#3e2723", (0.5, 1)),
        button("Previous", (-620, 20), (150, 150), "#ff9f43", "<",
               [call(root, "UiClickSound.Click"), call(root, "customization::CutsceneTweener.Previous")], font=80),
        button("Next Dog", (620, 20), (150, 150), "#ff9f43", ">",
               [call(root, "UiClickSound.Click"), call(root, "customization::CutsceneTweener.Next")], font=80),
        button("Choose", (0, 140), (380, 110), "#43a047", "This one!",
               [call(root, "UiClickSound.Click"), call(root, "customization::CutsceneTweener.dog_sel")], (0.5, 0), font=44),
        # quick picks by name
        {"name": "Names", "components": [rect((0, 300), (1100, 90), (0.5, 0))], "children": [
            button(n, (-360 + 360 * i, 0), (300, 80), "#8d6e63", n,
                   [call(root, "UiClickSound.Click"), call(root, "dog_selection.dog_sel", i)], font=34)
            for i, (_, n) in enumerate(DOGS)]},
        button("Back", (160, 100), (220, 90), "#546e7a", "Back", [], (0, 0), font=34),
    ]
    write("dog_page.json", page, """
The dog page of the character page: the camera steps from dog to dog in their studio
(customization::CutsceneTweener: the arrows, This one!), or a name is picked straight away
(dog_selection); both store "SelectedDog", which the family's dog in play shows. Made by
tools/make_customization_pages.py; the menu scene sets the camera, the spots and what the
choice and Back open.""")


def dog_backdrop():
    root = "Dog Backdrop"
    dogs = []
    spots = []
    for i, (model, name) in enumerate(DOGS):
        x = 20 + 2.5 * i
        dogs.append({"name": name, "position": [x, 0.05, 0.5], "rotation": [0, 180, 0], "components": [
            {"type": "Animator", "fields": {"states": ["Idle"], "motions": [{"state": "Idle", "clip": "idle"}]}},
            {"type": "ModelRenderer", "fields": {"model": "models/%s.glb" % model, "node": model}}]})
        dogs.append({"name": name + " Rug", "position": [x, 0.02, 0.5], "components": [
            {"type": "MeshFilter", "fields": {"mesh": 4, "size": [1.4, 0.04, 1.4]}},
            {"type": "MeshRenderer", "fields": {"materials": ["carpet_red"]}}]})
        spots.append({"name": "Spot %d" % (i + 1), "position": [x, 0.9, -1.8], "rotation": [12, 0, 0]})
    o = {"name": root, "active": False, "children": [
        {"name": "Floor", "position": [22.5, -0.05, 0], "components": [
            {"type": "MeshFilter", "fields": {"mesh": 1, "size": [12, 0.1, 8]}},
            {"type": "MeshRenderer", "fields": {"materials": ["floor_wood"]}}]},
        {"name": "Back wall", "position": [22.5, 1.7, 2.2], "components": [
            {"type": "MeshFilter", "fields": {"mesh": 1, "size": [12, 3.6, 0.2]}},
            {"type": "MeshRenderer", "fields": {"materials": ["wall_cream"]}}]},
        {"name": "Dog Camera", "position": spots[0]["position"], "rotation": spots[0]["rotation"], "components": [
            {"type": "Camera", "fields": {"fieldOfView": 50, "depth": 1, "backgroundColor": "#ffcf8a"}}]},
        {"name": "Spots", "children": spots}] + dogs}
    write("dog_backdrop.json", o, """
The dogs' studio beside the character page's turntable (20 m along x, out of the menu
camera's sight): the three dogs (SelectedDog 0 beagle, 1 pug, 2 husky) on rugs, a camera spot
in front of each, and the camera the dog page moves between them (drawn over the menu
camera). Made by tools/make_customization_pages.py.""")


# ---- what a cat wears -------------------------------------------------------------------------

def cat_wearables():
    root = "Wearables"
    hats = [{"name": n, "active": i == 0, "components": [
        {"type": "ModelRenderer", "fields": {"model": "models/hats.glb", "node": "hat_%d" % i}},
        {"type": "ModelSocket", "fields": {"nodeName": "head_socket"}}]} for i, n in enumerate(HATS)]
    glasses = [{"name": n, "active": i == 0, "components": [
        {"type": "ModelRenderer", "fields": {"model": "models/glasses.glb", "node": "glasses_%d" % i}},
        {"type": "ModelSocket", "fields": {"nodeName": "face_socket"}}]} for i, n in enumerate(GLASSES)]
    party = [{"name": n, "active": False, "components": [
        {"type": "ModelRenderer", "fields": {"model": "models/glasses.glb", "node": "glasses_%d" % g}},
        {"type": "ModelSocket", "fields": {"nodeName": "face_socket"}}]} for g, n in PARTY_GLASSES]
    o = {"name": root, "children": [
        {"name": "Hats", "components": [{"type": "Hats_list", "fields": {
            "catID": 0, "Hats": [root + "/Hats/" + n for n in HATS]}}], "children": hats},
        {"name": "Glasses", "components": [{"type": "Glasses_list", "fields": {
            "catID": 0, "Glasses": [root + "/Glasses/" + n for n in GLASSES]}}], "children": glasses},
        # a level's own glasses (tried on with Glasses_Selection; shown again by Glasses_Selector
        # when a level switches the group on, in place of the cat's own pair)
        {"name": "Party Glasses", "active": False, "components": [{"type": "Glasses_Selector", "fields": {
            "glasses": [root + "/Party Glasses/" + n for _, n in PARTY_GLASSES]}}], "children": party},
        {"name": "Collar", "components": [
            {"type": "ModelRenderer", "fields": {"model": "models/accessories.glb", "node": "collar_0",
                                                 "slots": ["collar_red"], "materials": ["cat_collar"]}},
            {"type": "ModelSocket", "fields": {"nodeName": "neck_socket"}}]}]}
    write("cat_wearables.json", o, """
What a cat wears, placed under a cat's model (the turntable cat and the cat in play): its
hats (Hats_list) on head_socket and glasses (Glasses_list) on face_socket, both of cat 0, so
the choice made on the character page is worn in play and kept across starts; a level's party
glasses (Glasses_Selector, off unless a level shows them); the collar in the colour of
`cat_collar`. Made by tools/make_customization_pages.py.""")


# ---- the party-day level ----------------------------------------------------------------------

def parcel(name, pos, color_mat, calls, active=True):
    o = {"name": name, "position": pos, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 0.3, 0], "size": [1.0, 0.8, 1.0]}},
        {"type": "action_Script", "fields": {"OtherFunctions": calls}}], "children": [
        {"name": "Box", "position": [0, 0.2, 0], "components": [
            {"type": "MeshFilter", "fields": {"mesh": 1, "size": [0.45, 0.4, 0.45]}},
            {"type": "MeshRenderer", "fields": {"materials": [color_mat]}}]},
        {"name": "Ribbon", "position": [0, 0.2, 0], "components": [
            {"type": "MeshFilter", "fields": {"mesh": 1, "size": [0.47, 0.42, 0.1]}},
            {"type": "MeshRenderer", "fields": {"materials": ["balloon_yellow"]}}]}]}
    if not active:
        o["active"] = False
    return o


def hint(name, message):
    return {"name": name, "active": False, "components": [rect((0, -300), (1100, 90), (0.5, 1)), image("#000000aa")],
            "children": [caption("Text", (0, 0), (1060, 80), message, 42, "#ffd23f")]}


def party_level():
    root = "Level"
    g = root + "/Glasses Choice"
    objective = ("Party day! Take Dad his party shirt, then Mum her dress, and choose your party glasses.")
    level = {"name": root, "components": [
        {"type": "Level_Model_Destruction", "fields": {"Objective_text": objective}},
        {"type": "level_model", "fields": {"lan": languages(objective), "Main_objective_text": objective,
                                            "mesh_num_mom": 0, "Player_spawn_position": root + "/Spawn"}},
        {"type": "Items", "fields": {"items": [root + "/Shirt", root + "/Dress Step/Dress"]}}]}
    choice = {"type": "Glasses_Selection", "fields": {"glasses": [], "player": None}}
    level["children"] = [
        {"name": "Targets", "active": False},
        {"name": "Spawn", "position": [-5, 0.1, -1], "rotation": [0, 180, 0]},
        # the level has no task rows: the gameplay scene names the task list this puts away
        {"name": "Hide Tasks", "components": [{"type": "object_on_off_with_waits", "fields": {"waits": [0.1]}}]},
        # Dad by the sofa and Mum by the TV, in the clothes the level dresses them in
        {"name": "Dad", "position": [-2.2, 0, -6.6], "rotation": [0, 0, 0], "components": [
            {"type": "Animator", "fields": {"states": ["Idle"], "motions": [{"state": "Idle", "clip": "idle"}]}},
            {"type": "ModelRenderer", "fields": {"model": "models/father.glb", "node": "father",
                                                 "slots": ["father_outfit", "father_hair"],
                                                 "materials": ["father_outfit", "father_hair"]}},
            {"type": "change_mat", "fields": {"mesh": {"path": root + "/Dad", "component": "ModelRenderer"},
                                              "_mat": "father_party"}}]},
        {"name": "Mum", "position": [-8.6, 0, -2.4], "rotation": [0, 90, 0], "components": [
            {"type": "Animator", "fields": {"states": ["Idle"], "motions": [{"state": "Idle", "clip": "idle"}]}},
            {"type": "ModelRenderer", "fields": {"model": "models/mother.glb", "node": "mother",
                                                 "slots": ["mother_outfit", "mother_hair"],
                                                 "materials": ["mother_outfit", "mother_hair"]}},
            {"type": "mesh_selection", "fields": {"_mats": ["mother_outfit", "mother_hair"],
                                                  "_tex": ["mother_outfit_0", "hair_red", "mother_outfit_1", "hair_red"]}},
            {"type": "Change_Dress_runTime", "fields": {"index": 1, "mom": root + "/Mum", "player": None, "dad": False}}]},
        # the first thing to fetch: Dad's shirt; he changes into it, and the dress is next
        parcel("Shirt", [-3.0, 0, -3.2], "carpet_red", [
            call(root, "Items.PickItem"), call(root + "/Dad", "change_mat.Change_material"),
            call(root + "/Dress Step", "SetActive", True)]),
        {"name": "Dress Step", "active": False, "components": [{"type": "Show_item", "fields": {
            "item_toshow": root + "/Hints/Dad Ready"}}], "children": [
            parcel("Dress", [-6.4, 0, -2.4], "wall_blue", [
                call(root, "Items.PickItem"), call(root + "/Mum", "Change_Dress_runTime.Change_dress"),
                call(root + "/Changing", "SetActive", True)])]},
        # Mum's changing-room countdown; the glasses choice opens when it has run out
        {"name": "Changing", "active": False, "components": [
            {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "sortingOrder": 1}}, {"type": "RectTransform"},
            {"type": "change_dress", "fields": {"timer": root + "/Changing/Timer",
                                                "filler": {"path": root + "/Changing/Timer/Fill", "component": "Image"},
                                                "text": {"path": root + "/Changing/Timer/Count", "component": "Text"}}},
            {"type": "EnableObjectAfterDelay", "fields": {"EnableObjects": [g], "EnableTime": [10.5],
                                                          "DisableObjects": [root + "/Changing/Timer"],
                                                          "DisableTime": [10.5]}}], "children": [
            {"name": "Timer", "active": False, "components": [rect((0, -320), (620, 120), (0.5, 1)), image("#000000aa")],
             "children": [
                 caption("Caption", (-90, 0), (400, 80), "Mum is dressing up", 38, "#ffffff"),
                 {"name": "Back", "components": [rect((210, 0), (100, 100)), image("#ffffff55", "circle", False)]},
                 {"name": "Fill", "components": [rect((210, 0), (100, 100)),
                                                 {"type": "Image", "fields": {"color": "#ffd23f", "sprite": "circle",
                                                                              "type": 3, "fillAmount": 1,
                                                                              "raycastTarget": False}}]},
                 caption("Count", (210, 0), (100, 80), "10", 44, "#3e2723")]}]},
        {"name": "Hints", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1920, 1080],
                                                                     "sortingOrder": 1}}, {"type": "RectTransform"}],
         "children": [hint("Dad Ready", "Dad looks sharp! Now take Mum her dress.")]},
        # the glasses the cat tries on; These! confirms, the cat poses and the level is won
        {"name": "Glasses Choice", "active": False, "components": [
            {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "sortingOrder": 2}}, {"type": "RectTransform"},
            choice, {"type": "UiClickSound"}], "children": [
            {"name": "Panel", "components": [rect((0, 300), (1100, 300), (0.5, 0)), image("#000000aa")], "children": [
                caption("Title", (0, 100), (1000, 70), "Pick your party glasses", 48, "#ffd23f")] + [
                button(n, (-405 + 270 * i, -10), (250, 90), "#00897b", n,
                       [call(g, "Glasses_Selection.Click_band", i)], font=36)
                for i, (_, n) in enumerate(PARTY_GLASSES)] + [
                button("These", (0, -110), (300, 80), "#43a047", "These!",
                       [call(g, "UiClickSound.Click"), call(g, "Glasses_Selection.Select_band")], font=38)]}]},
        {"name": "Complete Trigger", "active": False},
    ]
    write("level_party_day.json", level, """
Level: party day in the living room. The cat takes Dad his party shirt (a parcel; he changes
into it: change_mat), then Mum her dress (Items hands the parcels out in order; Show_item
shows the hint; Change_Dress_runTime and mesh_selection dress her while change_dress counts
her changing time down), then tries on party glasses and picks a pair (Glasses_Selection),
which wins the level. The gameplay scene sets the player, the camera and the glasses.
Made by tools/make_customization_pages.py.""")


if __name__ == "__main__":
    character_page()
    wearable_page()
    wardrobe_page()
    dog_page()
    dog_backdrop()
    cat_wearables()
    party_level()
