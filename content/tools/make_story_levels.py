#!/usr/bin/env python3
"""Writes the story level prefabs of modes 2 and 3 (content/prefabs/story/). Each level is one
prefab whose root "Level" carries the level's objective; its child 0 hides the task list, child 1
is the spawn point and its last child the complete trigger, as the controller expects. Each
level's "Story Start" is switched on by the objective dialog's OK (gameplay.json) and starts the
level's first step once the loading screen has gone. Run it again after changing a level:
    python3 content/tools/make_story_levels.py
"""
import os

from level_languages import languages
from story_kit import (box, button, call, camera, canvas, caption_box, cat_model, comp, hold_button, label, marker,
                       meter, obj, panel, person, shape, switch, volume, write)

OUT = os.path.join(os.path.dirname(__file__), "..", "prefabs", "story")
GSH = "Gameplay_Script_Handler"


def level(objective, spawn, spawn_rot, children, start_after=2.5, start=None, components=None):
    """The level root: objective, task list hidden, spawn, Story Start, the level's objects."""
    starts = start or []
    story_start = obj("Story Start", [comp("EnableObjectAfterDelay", EnableObjects=starts,
                                           EnableTime=[start_after] * len(starts), DisableObjects=[], DisableTime=[])],
                      active=False)
    return obj("Level", [comp("Level_Model_Destruction", Objective_text=objective),
                         comp("level_model", lan=languages(objective), Main_objective_text=objective,
                              Player_spawn_position="Level/Spawn")] + (components or []),
               [obj("Hide Tasks", [comp("object_on_off_with_waits", waits=[0.1])]),
                obj("Spawn", position=spawn, rotation=spawn_rot), story_start] + children
               + [obj("Complete Trigger", active=False)])


def step(name, position, size=(1.6, 1.8, 1.6), active=False, **fields):
    """A story step: the glowing marker where the cat must go and the step's switches."""
    return obj(name, [volume(size), comp("object_handler", **fields)], [marker()], active=active, position=position)


# ---------------------------------------------------------------- mode 2 level 1: breakfast
def breakfast():
    L = "Level/Cooking"
    cook_buttons = []
    steps = ["Crack the eggs", "Fry the bacon", "Toast the bread", "Pour the juice"]
    for i, t in enumerate(steps):
        cook_buttons.append(button(f"Cook {i + 1}", t, (0, -250), (520, 120), "#ef6c00",
                                   [call(L, "Breakfast_cooking_scene.cooking_button")], active=False))
    foods = [shape("Eggs", "sphere", (8.6, 1.0, -2.6), (0.25, 0.12, 0.25), "white", active=False),
             shape("Bacon", "box", (8.6, 1.0, -3.0), (0.3, 0.04, 0.12), "barrel_red", active=False),
             shape("Toast", "box", (8.6, 1.02, -3.4), (0.22, 0.06, 0.22), "wood_light", active=False),
             shape("Juice", "cylinder", (8.6, 1.05, -3.75), (0.1, 0.2, 0.1), "food_orange", active=False)]
    cooking = obj("Cooking", [
        comp("Breakfast_cooking_scene", food1=f"{L}/Eggs", food2=f"{L}/Bacon", food3=f"{L}/Toast",
             food4=f"{L}/Juice", scene1=f"{L}/Stove Shot", scene2=f"{L}/Table Shot",
             cook_button=[f"{L}/UI/Cook {i + 1}" for i in range(4)], wait1=1.5, wait2=1),
        comp("onEnable_functions", OtherFunctions=[switch(f"{L}/UI/Caption", True)])],
        [camera("Stove Shot", (6.6, 1.9, -3.2), (25, 90, 0)),
         camera("Table Shot", (4, 2.2, -5.6), (35, 0, 0), active=False),
         person("Mum", "mother", (7.9, 0, -3.2), (0, 90, 0), state="Talk", states=[("Talk", "talk")])] + foods
        + [canvas("UI", [caption_box("Caption", "", active=False, components=[
            comp("string_type", text="Mum is making breakfast. Tap each step to help her cook!", wait=0.03)])]
                + cook_buttons)],
        active=False)
    kitchen = step("Kitchen Step", (6.5, 0, -5.2), object_on="Level/Cooking", wait3=0, wait1=0.3, wait2=0.2)
    return level("Mum is cooking breakfast. Go to the kitchen and help her cook!", (-3, 0.1, -4), (0, 90, 0),
                 [kitchen, cooking], start=["Level/Kitchen Step"])


# ---------------------------------------------------------------- mode 2 level 2: eating
def eating():
    E = "Level/Eating"
    eat = obj("Eating", [comp("eating_mechanism", task_slider=f"{E}/UI/Meter", press_button=f"{E}/UI/Hold",
                              animators=[{"path": f"{E}/Cat", "component": "Animator"}])],
              [camera("Bowl Shot", (6.0, 1.1, -5.0), (25, 180, 0)),
               cat_model("Cat", (6.0, 0, -6.1), (0, 0, 0), clip="happy"),
               canvas("UI", [caption_box("Caption", "Hold the button to eat. Let go to rest.", (0, -200), (1100, 100)),
                             meter(f"{E}/UI/Meter", "Meter", (0, 320), active=False),
                             hold_button("Hold", "Hold to eat", (0, -360), (480, 140), "#43a047",
                                         [call(E, "eating_mechanism.Set_val", 1)],
                                         [call(E, "eating_mechanism.Set_val", 0)], active=False)])],
              active=False)
    bowl = obj("Bowl", [comp("action_Script", OtherFunctions=[switch(E, True), switch("Level/Bowl", False),
                                                             switch("Level/Action UI", False)]),
                        comp("SphereCollider", isTrigger=True, radius=0.8)],
               [marker(), shape("Dish", "cylinder", (0, 0.08, 0), (0.5, 0.16, 0.5), "vase_blue"),
                shape("Food", "sphere", (0, 0.18, 0), (0.38, 0.14, 0.38), "food_orange")],
               active=False, position=(6.0, 0, -6.6))
    action_ui = canvas("Action UI", [
        obj("Hint", [comp("Hint", hint="Level/Action UI/Hint/Text")],
            [caption_box("Text", "Your bowl is in the kitchen, by the fridge", (0, -380), (1100, 100), active=False)]),
        button("Eat Button", "Eat", (-700, -330), (260, 140), "#43a047",
               [call("Level/Action UI", "Action_manager.Button_action_clicked")])],
        active=False, components=[comp("Action_manager")])
    return level("Hungry! Find your bowl in the kitchen, then hold the button to eat it all up.", (-3, 0.1, -4),
                 (0, 90, 0), [bowl, action_ui, eat], start=["Level/Bowl", "Level/Action UI"])


# ---------------------------------------------------------------- mode 2 level 3: cleaning
def cleaning():
    C = "Level/Cleaning"
    dust = obj("Dust", [comp("SpriteRenderer", sprite="circle", color="#8d7b68ff")], position=(-7.5, 0.65, 6.2),
               rotation=(90, 0, 0), scale=(1.6, 1.6, 1.6))
    clean = obj("Cleaning", [
        comp("cutscene_cleaning_dust", task_slider=f"{C}/UI/Meter", press_button=f"{C}/UI/Hold",
             animators=[{"path": f"{C}/Mum", "component": "Animator"}], sprite_to_change=f"{C}/Dust",
             audio_={"path": C, "component": "AudioSource"}, OtherFunctions=[switch(C, False)]),
        comp("AudioSource", clip="whoosh", loop=True, playOnAwake=False),
        comp("ondisable_objects_to_off", objects_to_on=["Level/Clean Shot"], objects_to_off=[],
             OtherFunctions=[])],
        [camera("Bed Shot", (-7.5, 2.4, 3.6), (35, 0, 0)),
         person("Mum", "mother", (-6.2, 0, 6.0), (0, -90, 0), state="Dust", states=[("Dust", "talk")]),
         dust,
         canvas("UI", [caption_box("Caption", "Hold the button to help Mum dust the bed.", (0, -200), (1100, 100)),
                       meter(f"{C}/UI/Meter", "Meter", (0, 320), active=False),
                       hold_button("Hold", "Hold to clean", (0, -360), (480, 140), "#1e88e5",
                                   [call(C, "cutscene_cleaning_dust.Set_val", 1)],
                                   [call(C, "cutscene_cleaning_dust.Set_val", 0)], active=False)])],
        active=False)
    shot = obj("Clean Shot", children=[camera("Tidy Shot", (-7.5, 2.4, 3.6), (35, 0, 0)),
                                       canvas("UI", [caption_box("Caption", "All clean! Good job.")])],
               active=False)
    # The level hides the tidy pillow so the dusty one shows (one shared room, set per level).
    tidy = obj("Tidy Pillow", [comp("MeshFilter", mesh=1, size=[0.8, 0.15, 0.4]),
                               comp("MeshRenderer", materials=["white"])], position=(-7.5, 0.72, 7.1))
    per_level = obj("Per Level Props", [comp("DisableObjectswithLevels", DisableObjectslevelwise=[
        {"disableobjects": [], "levelno": 0, "modeno": 0},
        {"disableobjects": ["Level/Tidy Pillow"], "levelno": 3, "modeno": 2}])])
    bed = step("Bedroom Step", (-6.0, 0, 4.6), object_on=C, wait3=0, wait1=0.3, wait2=0.2)
    return level("Mum is cleaning the bedroom. Go to the bed and help her dust it!", (-3, 0.1, -4), (0, 0, 0),
                 [tidy, per_level, bed, clean, shot], start=["Level/Bedroom Step"])


# ---------------------------------------------------------------- mode 2 level 6: online shopping
def shopping():
    S = "Level/Shop"
    goods = [("Owl toy", "pet_owl"), ("Gift box", "bonus_gift"), ("Heart cushion", "heart")]
    items = []
    for i, (title, sprite) in enumerate(goods):
        x = -480 + 480 * i
        pick = [call(S, "online_shopping_scene.select_item", i)]
        items.append(obj(f"Item {i + 1}", [{"type": "RectTransform", "fields": {"anchoredPosition": [x, 60],
                                                                                  "sizeDelta": [300, 300],
                                                                                  "anchorMin": [0.5, 0.5],
                                                                                  "anchorMax": [0.5, 0.5],
                                                                                  "pivot": [0.5, 0.5]}},
                                           comp("Image", sprite=sprite, color="#ffffff"), comp("Button", onClick=pick)],
                         [button("Add", "Choose", (0, -220), (260, 90), "#1e88e5", pick, font=34),
                          label("Title", f"{title}  10$", (0, 190), (460, 60), 34)]))
    shop_ui = canvas("UI", [
        panel("Shopping Screen", (0, 0), (1700, 820), "#263238ee", items + [
            label("Heading", "Online shop: choose a present for the family", (0, 340), (1500, 80), 48),
            label("Money", "20$", (-560, -330), (300, 70), 44, "#ffe082"),
            label("Count", "2", (560, -330), (300, 70), 44, "#ffe082"),
            label("Money Caption", "Money", (-560, -270), (300, 50), 30),
            label("Count Caption", "Items you can buy", (560, -270), (400, 50), 30)], active=False),
        panel("Purchase Screen", (0, 0), (900, 640), "#37474fff", [
            obj("Item", [{"type": "RectTransform", "fields": {"anchoredPosition": [0, 80], "sizeDelta": [260, 260],
                                                              "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                              "pivot": [0.5, 0.5]}}, comp("Image", color="#ffffff")]),
            button("Buy", "Buy for 10$", (-180, -200), (320, 110), "#43a047",
                   [call(S, "online_shopping_scene.buy_button")]),
            button("Back", "Back", (200, -200), (260, 110), "#757575", [call(S, "online_shopping_scene.back")]),
            panel("Purchased", (0, 250), (700, 90), "#2e7d32ff", [label("Text", "Bought!", (0, 0), (680, 90), 44)],
                  active=False),
            panel("Buy More", (0, -60), (800, 90), "#1565c0ff",
                  [label("Text", "You can buy one more!", (0, 0), (780, 90), 40)], active=False)],
              active=False),
        panel("Out Of Balance", (0, 250), (900, 110), "#c62828ff",
              [label("Text", "No money left: shopping done!", (0, 0), (880, 110), 44)], active=False)])
    shop = obj("Shop", [comp("online_shopping_scene",
                             items=[{"path": f"{S}/UI/Shopping Screen/Item {i + 1}", "component": "Image"}
                                    for i in range(3)],
                             items_count={"path": f"{S}/UI/Shopping Screen/Count", "component": "Text"},
                             money_count={"path": f"{S}/UI/Shopping Screen/Money", "component": "Text"},
                             item=f"{S}/UI/Purchase Screen/Item", purchase_screen=f"{S}/UI/Purchase Screen",
                             purchased=f"{S}/UI/Purchase Screen/Purchased", out_of_balance=f"{S}/UI/Out Of Balance",
                             shopping_screen=f"{S}/UI/Shopping Screen", buy_more=f"{S}/UI/Purchase Screen/Buy More",
                             money=20)],
               [camera("Laptop Shot", (4.6, 1.4, 6.2), (30, 0, 0)), shop_ui], active=False)
    desk = step("Desk Step", (5.0, 0, 5.6), object_on=S, wait3=0, wait1=0.3, wait2=0.2)
    return level("Shopping day! Go to the laptop in the study and spend your 20$ on presents.", (3, 0.1, 0),
                 (0, 0, 0), [desk, shop], start=["Level/Desk Step"])


# ---------------------------------------------------------------- mode 2 level 7: ball game
def ball_game():
    B = "Level/Ball Game"
    ball = obj("Ball", [comp("MeshFilter", mesh=2, size=[0.4, 0.4, 0.4]), comp("MeshRenderer", materials=["ball_orange"]),
                        comp("SphereCollider", radius=0.2), comp("Rigidbody", mass=0.4, drag=0.3)],
               active=False, tag="Ball")
    kicker = obj("Kicker", [comp("Ball_Shoot", Ball=f"{B}/Ball", Spawn_point=f"{B}/Kick Spot", Force=3.2,
                                 player=f"{B}/Cat")],
                 # the score sits below the level's coin panels (top left) and clear of the banner
                 [canvas("UI", [button("Shoot", "Shoot!", (700, -290), (300, 150), "#ef6c00",
                                       [call(f"{B}/Kicker", "Ball_Shoot.Shoot")]),
                                label("Score", "Goals", (-760, 130), (260, 60), 36),
                                label("Goals", "0", (-820, 70), (100, 70), 52, "#ffe082", active=False),
                                label("Of", "of", (-760, 70), (60, 70), 36),
                                label("Total", "3", (-700, 70), (100, 70), 52, "#ffe082", active=False)])])
    goal = obj("Goal", [volume((2.4, 1.4, 0.8), (0, 0.7, 0)),
                        comp("Goal_Counter", Total_Goals=3, TotalScore_text={"path": f"{B}/Kicker/UI/Total",
                                                                             "component": "Text"},
                             Goals_text={"path": f"{B}/Kicker/UI/Goals", "component": "Text"},
                             Win_text=f"{B}/Effects/Win", goal_anim=f"{B}/Effects/Goal Flash", awesome=f"{B}/Effects/Awesome",
                             ballshoot=f"{B}/Kicker")],
               [box("Post L", (-1.3, 0.7, 0), (0.1, 1.4, 0.1), "white"), box("Post R", (1.3, 0.7, 0), (0.1, 1.4, 0.1), "white"),
                box("Bar", (0, 1.4, 0), (2.7, 0.1, 0.1), "white"),
                box("Net", (0, 0.7, -0.6), (2.6, 1.4, 0.05), "fence_white", collider=True)],
               position=(0, 0, -21))
    game = obj("Ball Game", [comp("ball_scene", scene1=f"{B}/Wide Shot", scene2=f"{B}/Goal Shot",
                                  scene3=f"{B}/Play Shot")],
               [camera("Wide Shot", (6, 3, -14), (20, 220, 0)),
                camera("Goal Shot", (0, 1.6, -18.5), (8, 180, 0), active=False),
                camera("Play Shot", (0, 2.0, -13.6), (18, 180, 0), active=False),
                obj("Kick Spot", position=(0, 0.25, -16.2), rotation=(0, 180, 0)),
                cat_model("Cat", (0, 0, -15.6), (0, 180, 0), params=[{"name": "shoot", "type": 3},
                                                                      {"name": "Idle", "type": 3}],
                          extra_states=[("Kick", "jump")],
                          transitions=[{"from": "", "to": "Kick", "parameter": "shoot", "condition": 0},
                                       {"from": "", "to": "Idle", "parameter": "Idle", "condition": 0}]),
                ball, kicker, goal,
                canvas("Effects", [panel("Goal Flash", (0, 150), (700, 140), "#ffb300dd",
                                         [label("Text", "GOAL!", (0, 0), (680, 140), 80)], active=False),
                                   label("Awesome", "Awesome!", (0, 20), (600, 90), 56, "#ffe082", active=False),
                                   panel("Win", (0, 260), (900, 120), "#2e7d32ee",
                                         [label("Text", "Three goals: you win!", (0, 0), (880, 120), 56)],
                                         active=False)], order=2)],
               active=False)
    spot = obj("Line Up", [volume((1.4, 1.8, 1.4)), comp("player_rotation", pos_rot="Level/Line Up/Facing")],
               [obj("Facing", position=(0, 0, 0), rotation=(0, 180, 0))], active=False, position=(0, 0, -14.5))
    pitch = step("Pitch Step", (0, 0, -14.5), object_on=B, object_off="Level/Line Up", wait3=0.4, wait1=0.1, wait2=0.1)
    return level("Ball game in the garden! Go to the glowing spot and shoot three balls into the goal.",
                 (0, 0.1, -9.5), (0, 180, 0), [spot, pitch, game], start=["Level/Pitch Step", "Level/Line Up"])


# ---------------------------------------------------------------- mode 2 level 8: the dog's day
DOG_MODELS = ["dog_beagle", "dog_pug", "dog_husky"]


def dog_template(node, name=None):
    animator = comp("Animator", parameters=[{"name": "Eating", "type": 2}], states=["Idle", "Eat"],
                    motions=[{"state": "Idle", "clip": "idle"}, {"state": "Eat", "clip": "eat"}],
                    transitions=[{"from": "", "to": "Eat", "parameter": "Eating", "condition": 0}], crossFade=0.2)
    return obj(name or node, [animator], [obj("Look", [comp("ModelRenderer", model=f"models/{node}.glb", node=node)])],
               active=False)


def dogs_day():
    V = "Level/Vet"
    vet = obj("Vet", [comp("ultrasoundscene", doctor_on_chair=f"{V}/Doctor Sitting",
                           doctor_ultrasound=f"{V}/Doctor Scanning")],
              [camera("Vet Shot", (3.5, 1.7, 1.2), (20, 200, 0)),
               person("Doctor Sitting", "townsman", (2.4, 0, -1.0), (0, 30, 0), state="Sit", states=[("Sit", "sit")]),
               person("Doctor Scanning", "townsman", (2.9, 0, -1.6), (0, -60, 0), state="Talk",
                      states=[("Talk", "talk")], active=False),
               dog_template("dog_beagle", "Patient"),
               canvas("UI", [caption_box("Caption", "The vet checks your dog's tummy...", (0, -380), (1100, 100))])],
              active=False)
    vet["children"][3]["active"] = True
    vet["children"][3]["position"] = [2.0, 0, -1.8]
    # The doctor's animator is switched on by the scene, so he sits still until then.
    vet["children"][1]["components"][0]["enabled"] = False
    dinner = obj("Dinner", [comp("eating_scene", Mydogs=[f"Level/Dinner/Dogs/{n}" for n in DOG_MODELS],
                                 SpawningPosition="Level/Dinner/Bowl Spot")],
                 [obj("Dogs", children=[dog_template(n) for n in DOG_MODELS], active=False),
                  obj("Bowl Spot", position=(7.8, 0, -6.0), rotation=(0, 180, 0)),
                  shape("Dog Bowl", "cylinder", (7.8, 0.08, -6.5), (0.5, 0.16, 0.5), "vase_blue"),
                  canvas("UI", [caption_box("Caption", "Healthy! Your dog eats its dinner. Now find three bones for dessert!",
                                            (0, -380), (1500, 100))])],
                 active=False)
    bones = []
    spots = [(-3, 0, -12), (6, 0, -17), (-8, 0, -19)]
    for i, p in enumerate(spots):
        last = i == len(spots) - 1
        fields = dict(Collect_bone={"path": f"Level/Bone {i + 1}", "component": "AudioSource"}, islast=last)
        if not last:
            fields["next_task"] = f"Level/Bone {i + 2}"
        if i == 0:
            fields["warning"] = "Level/Dinner"
        bones.append(obj(f"Bone {i + 1}", [volume((1.2, 1.2, 1.2), (0, 0.5, 0)), comp("Bone_collection", **fields),
                                           comp("AudioSource", clip="coin", playOnAwake=False)],
                         [marker(), shape("Bone", "capsule", (0, 0.15, 0), (0.12, 0.5, 0.12), "white", rotation=(0, 0, 90))],
                         active=False, position=p))
    story_start = ["Level/Vet", "Level/Dinner", "Level/Bone 1"]
    lvl = level("Your dog's check-up! Watch the vet, then collect the three bones in the garden.", (0, 0.1, -9.5),
                (0, 180, 0), [vet, dinner] + bones, start=story_start)
    ses = lvl["children"][2]["components"][0]["fields"]
    ses["EnableTime"] = [2.5, 9.5, 9.5]
    ses["DisableObjects"] = ["Level/Vet"]
    ses["DisableTime"] = [9.5]
    return lvl


# ---------------------------------------------------------------- mode 3 level 1: Dad's morning
def countdown(name, seconds, path):
    return obj(name, [comp("Canvas", referenceResolution=[1920, 1080], sortingOrder=1), comp("RectTransform"),
                      comp("TimeScript", enabled=False, TimerVal=seconds, mm_ss=True,
                           TimerText={"path": f"{path}/Clock/Time", "component": "Text"})],
               [panel("Clock", (0, -300), (260, 90), "#000000aa",
                      [label("Time", "0:%02d" % seconds, (0, 0), (260, 90), 56)], anchor=(0.5, 1))],
               active=False)


def dads_morning():
    D = "Level/Dad Handler"

    def shot(name, caption, members, active=False):
        return obj(name, children=members + [canvas("Caption", [caption_box("Text", caption, (0, 120), (1200, 100))])],
                   active=active)

    wake_params = [{"name": "wake up", "type": 2}]
    asleep = person("Dad", "father", (-7.5, 0.6, 6.8), (0, 180, 0), state="Sleep",
                    states=[("Sleep", "sleep"), ("Wake", "wake")], params=wake_params,
                    transitions=[{"from": "Sleep", "to": "Wake", "parameter": "wake up", "condition": 0}])
    alarm = obj("Alarm Clock", [comp("Cutscene_waking_up", clock=f"{D}/Scene 1/Alarm Clock/Clock",
                                     alarm={"path": f"{D}/Scene 1/Alarm Clock", "component": "AudioSource"},
                                     waits=[0.3, 1.5]),
                                comp("AudioSource", clip="whoosh", loop=True, playOnAwake=True, enabled=False)],
                [obj("Clock", [comp("Animator", enabled=False, states=["Ring"], motions=[], parameters=[],
                                    transitions=[])],
                     [shape("Face", "cylinder", (0, 0.1, 0), (0.2, 0.2, 0.06), "barrel_red", rotation=(90, 0, 0))])],
                position=(-5.8, 0.6, 7.3))
    dressing = person("Dad", "father", (-2.5, 0, 6.6), (0, 0, 0), state="Idle",
                      states=[("Idle", "idle"), ("Pick", "talk")], params=[{"name": "pick", "type": 2}],
                      transitions=[{"from": "", "to": "Pick", "parameter": "pick", "condition": 0}])
    scenes = [
        shot("Scene 1", "Dad is asleep... and the alarm is about to ring!", [asleep, alarm], active=True),
        shot("Scene 2", "Dad is awake! Get out of the house before him!",
             [person("Dad", "father", (-7.5, 0.6, 6.6), (0, 180, 0), state="Sit", states=[("Sit", "sit")])]),
        shot("Scene 3", "Dad is getting dressed. Hurry to the front door!",
             [dressing, box("Shirt 1", (-2.2, 1.2, 7.0), (0.5, 0.6, 0.1), "wall_blue"),
              box("Shirt 2", (-2.5, 1.2, 6.4), (0.5, 0.6, 0.1), "barrel_red", active=False)]),
        shot("Scene 4", "Dad is walking to the front door!",
             [person("Dad", "father", (-1.5, 0, -1.0), (0, 180, 0), state="Walk", states=[("Walk", "walk")])]),
        shot("Scene 5", "You got out before Dad!",
             [person("Dad", "father", (0, 0, -7.0), (0, 180, 0), state="Idle", states=[("Idle", "idle")])]),
        shot("Scene 6", "Bye, Dad! Have a good day at work.",
             [person("Dad", "father", (0, 0, -11.5), (0, 0, 0), state="Wave", states=[("Wave", "talk")])]),
    ]
    handler = obj("Dad Handler", [comp("Level1_Dad_Handler", enabled=False, wait1=1, wait2=2, wait3=2, wait4=3,
                                       wait5=2, wait6=2, wait7=2, dad_sleep=f"{D}/Scene 1/Dad",
                                       dad_clothes=f"{D}/Scene 3/Dad", shirt1=f"{D}/Scene 3/Shirt 1",
                                       shirt2=f"{D}/Scene 3/Shirt 2",
                                       **{f"scene{i}": f"{D}/Scene {i}" for i in range(1, 7)},
                                       AI_dad="Level/Dad Search", dad_cam="Level/Dad Search/Dad Cam",
                                       timer="Level/Countdown", position="Level/Search Start",
                                       audio_source={"path": D, "component": "AudioSource"}, audio_clip=["whoosh"]),
                                  comp("AudioSource", playOnAwake=False)],
                  scenes)
    search = obj("Dad Search", [], [
        person("Dad", "father", (0, 0, 0), (0, 0, 0), state="Walk", states=[("Walk", "walk")]),
        camera("Dad Cam", (-1.0, 2.2, 0.5), (30, -60, 0), active=False),
        obj("Caught Zone", [volume((7, 1.8, 6)), comp("Rigidbody", isKinematic=True, useGravity=False),
                            comp("fail_call", lose="Level/Caught")], position=(-5, 0, 4)),  # the bedroom, from where he starts
    ], active=False)
    caught = canvas("Caught", [caption_box("Text", "Dad found you in the bedroom!", (0, 220), (1000, 120), font=52)],
                    order=2, active=False)
    entering = obj("Morning Starts", [volume((3, 1.8, 1.2)), comp("entering_trigger", dad_handler=D,
                                                                  timer="Level/Countdown")],
                   active=False, position=(-4, 0, 3.2))
    exit_t = obj("Out Of The House", [volume((4, 1.8, 1.5)),
                                      comp("exit_trigger", dad_handler=D, timer="Level/Countdown",
                                           item_to_show=["Level/Outside"], item_to_hide=["Level/Door Marker"])],
                 [], position=(0, 0, -10.5))
    stay = obj("Bedroom", [volume((7, 1.8, 6)), comp("stay_trigger")], position=(-6.5, 0, 5))
    return level("Dad is waking up! Sneak out through the front door before he leaves for work.", (-4, 0.1, 4.6),
                 (0, 180, 0),
                 [handler, search, obj("Search Start", position=(-1.5, 0, 1.0), rotation=(0, 0, 0)), caught,
                  entering, exit_t, stay, obj("Door Marker", children=[marker()], position=(0, 0, -9.6)),
                  obj("Outside", active=False), countdown("Countdown", 25, "Level/Countdown")],
                 start=["Level/Morning Starts"])


# ---------------------------------------------------------------- mode 3 level 2: home by car
def tutorial_prompt(name, text, method, T):
    return panel(name, (0, -150), (1100, 260), "#263238ee",
                 [label("Text", text, (0, 50), (1060, 120), 44),
                  button("Got It", "Got it", (0, -70), (300, 90), "#43a047", [call(T, f"TuturiolControls.{method}")])],
                 active=False)


def home_by_car():
    T = "Level/Tutorial"
    car = obj("Car", [comp("DollyCart", path="Level/Drive", speed=1.5, updateRotation=True),
                      comp("Rigidbody", isKinematic=True, useGravity=False),
                      comp("BoxCollider", center=[0, 0.8, 0], size=[1.8, 1.6, 4.4])],
              [obj("Look", [comp("ModelRenderer", model="models/cars.glb", node="car_blue")]),
               camera("Car Cam", (3.5, 3.0, -6.0), (20, -30, 0))],
              tag="Player", position=(0, 0, -23), active=False)
    handover = obj("Car Stop", [volume((3, 2, 2.5)), comp("controls_switching", car="Level/Car",
                                                           car_controls="Level/Ride UI", car_cam="Level/Car/Car Cam",
                                                           fade_in_out="Level/Fade", nextTrigger=T,
                                                           pos="Level/Get Out"),
                                comp("stopTrigger"), comp("player_switch")],
                       [obj("Sign", children=[marker()])], position=(0, 0, -17.5))
    prompts = [("Stick", "Drag the stick in the lower left to walk.", "joiysticepressed"),
               ("Run", "Push the stick all the way to run.", "runpressed"),
               ("Pick", "Walk into things to knock them over or pick them up.", "pickpressed"),
               ("Hint", "Glowing rings show you where to go next.", "hintpressed"),
               ("Rotate", "Drag on the screen to turn the camera.", "rotatepressed")]
    tut = canvas("Tutorial", [tutorial_prompt(n, t, m, T) for n, t, m in prompts], order=2, active=False,
                 components=[comp("TuturiolControls", joiystic=f"{T}/Stick", run=f"{T}/Run", pick=f"{T}/Pick",
                                  hint=f"{T}/Hint", rotate=f"{T}/Rotate"),
                             comp("tutorial", tut_index=1),
                             comp("ondisable_objects_to_off", objects_to_on=["Level/Checkpoints", "Level/Door Step"],
                                  objects_to_off=[])])
    checkpoints = obj("Checkpoints", [comp("checkPointManger")],
                      [obj(f"Checkpoint {i + 1}", [volume((1.6, 1.8, 1.6)), comp("checkPointIActive")],
                           [shape("Ring", "cylinder", (0, 0.03, 0), (1.0, 0.04, 1.0), "balloon_yellow")], position=p)
                       for i, p in enumerate([(2.5, 0, -14), (-1.5, 0, -12), (1.0, 0, -10.5)])], active=False)
    door = step("Door Step", (0, 0, -9.2), isFinal=True, wait3=0, wait1=0.2, wait2=0.2)
    # The toy rides in the car's boot (on a track of its own, beside the car's).
    toy = obj("Toy", [comp("DollyCart", path="Level/Toy Drive", speed=1.5, updateRotation=True),
                      comp("Rigidbody", isKinematic=True, useGravity=False), comp("BoxCollider", size=[0.4, 0.4, 0.4])],
              [shape("Ball", "sphere", (0, 0, 0), (0.35, 0.35, 0.35), "balloon_yellow")],
              tag="PickUp", position=(0, 1.1, -24.9), active=False)
    trunk = obj("Trunk", [volume((1.6, 2, 1.2)), comp("ActivatePickUpButton",
                                                       grab={"path": "Level/Trunk UI/Take Toy", "component": "Button"})],
                position=(0, 0, -19.5))
    trunk_ui = canvas("Trunk UI", [button("Take Toy", "Take your toy from the car", (620, -120), (520, 110), "#8e24aa",
                                          [switch("Level/Toy", False), switch("Level/Trunk UI/Take Toy", False)],
                                          font=34, active=False)])
    gift = obj("Welcome Gift", [comp("pickupgift", cam="Level/Car/Car Cam")],
               [box("Box", (0, 0.2, 0), (0.4, 0.4, 0.4), "balloon_red")], position=(1.8, 0, -8.8))
    street = obj("Street", [comp("CityEnvironment", House="Level/Door Step", Traffic="Level/Car"),
                            comp("scene_switch", isSwitch=False, sceneNo=2)])
    fade = canvas("Fade", [panel("Black", (0, 0), (4000, 3000), "#000000ff")], order=3, active=False)
    ride = canvas("Ride UI", [caption_box("Text", "Riding home with Dad...", (0, -380), (1000, 100))])
    return level("Back home! Get out of Dad's car, learn the controls and run through the rings to the front door.",
                 (3, 0.1, -12), (0, 0, 0),
                 [obj("Drive", [comp("DollyPath", points=[[0, 0, 0], [0, 0, 5.5]], looped=False)],
                      position=(0, 0, -23)),
                  car, handover, obj("Get Out", position=(1.8, 0.1, -16.5), rotation=(0, 0, 0)), tut, checkpoints,
                  obj("Toy Drive", [comp("DollyPath", points=[[0, 0, 0], [0, 0, 5.5]], looped=False)],
                      position=(0, 1.1, -24.9)),
                  door, gift, street, fade, ride, toy, trunk, trunk_ui], start=["Level/Car", "Level/Toy"])


# ---------------------------------------------------------------- mode 3 level 3: family talk
def bubble(name, text):
    return panel(name, (0, 0), (520, 130), "#fffde7ff", [label("Text", text, (0, 0), (500, 130), 34, "#263238")],
                 active=False)


def family_talk():
    O = "Level/Opening"
    opening = obj("Opening", [comp("CutSceneForFirst", scene1=f"{O}/Family Shot", sceen2=f"{O}/Kitten Shot",
                                   kitty=f"{O}/Kitten", delay1=2.5, delay2=2.5)],
                  [camera("Family Shot", (-5, 1.6, -2.0), (12, 180, 0)),
                   camera("Kitten Shot", (-4.0, 1.0, -3.6), (20, 200, 0), active=False),
                   cat_model("Kitten", (-4.6, 0, -5.0), (0, 30, 0), clip="happy", scale=(0.6, 0.6, 0.6), active=False),
                   canvas("Skip", [button("Skip", "Skip", (780, 140), (220, 90), "#455a64",
                                          [call(f"{O}/Skip", "skip_cutscene.skip_clicked"), switch(O, False)])],
                          components=[comp("skip_cutscene")]),
                   canvas("Caption", [caption_box("Text", "The whole family is home today!", (0, -380), (1000, 100))])],
                  active=False)
    tv = obj("TV Shows", [comp("Cutscenes", cutscenes=[
        {"cutscene": f"Level/TV Shows/Show {i + 1}", "cutsceneClip": f"tv_show_{i + 1}"} for i in range(3)])],
        [shape(f"Show {i + 1}", "box", (-7.5, 1.1, -0.95), (1.1, 0.6, 0.02), m) for i, m in
         enumerate(["wall_blue", "grass", "balloon_yellow"])])
    talk = canvas("Talk Panel", [panel("Box", (0, 0), (1200, 560), "#263238ee", [
        label("Question", "Mum: \"Who wants to play with me?\"", (0, 170), (1150, 90), 48),
        button("Option 1", "Meow! Me!", (-260, -80), (420, 130), "#43a047",
               [call("Level/Talk Panel", "talk_script.option_selected", 1)]),
        button("Option 2", "Purr... after a nap", (260, -80), (420, 130), "#1e88e5",
               [call("Level/Talk Panel", "talk_script.option_selected", 2)])])],
        order=2, active=False, components=[comp("talk_script"),
                                           comp("ondisable_objects_to_off", objects_to_on=["Level/Mum Step"],
                                                objects_to_off=[])])
    bubbles = canvas("Bubbles", [bubble("Mum Says", "Come here, kitty!")])
    mum = person("Mum", "mother", (-3.0, 0, -6.0), (0, 0, 0), state="Talk", states=[("Talk", "talk")],
                 components=[comp("CapsuleCollider", radius=0.3, height=1.7),
                             comp("BoxCollider", isTrigger=True, center=[0, 0.9, 0], size=[3, 1.8, 3]),
                             comp("SimpleTalk", lookAt=True, damping=3.5),
                             comp("show_dialogue_on_head", enabled=False, dialogue="Level/Bubbles/Mum Says",
                                  offsetProp=-1.5)])
    girl = person("Girl", "girl", (-8.5, 0, -3.0), (0, 90, 0), state="Talk", states=[("Talk", "talk")])
    # The shot looks at the girl from between her and the cat (the cat stops at the step behind it).
    poem = obj("Poem Shot", [], [camera("Girl Shot", (-7.75, 1.05, -3.0), (0, -90, 0)),
                                 canvas("Poem", [panel("Box", (0, -330), (1200, 200), "#000000aa", [
                                     label("Line", "", (0, 0), (1160, 200), 46,
                                           components=[])])],
                                        components=[comp("poem_string", poem_text={"path": "Level/Poem Shot/Poem/Box/Line",
                                                                                   "component": "Text"},
                                                         wait=0.04, text=["Little kitty, soft and round,",
                                                                          "tiptoes without a sound,",
                                                                          "curls up warm on Mummy's knee:",
                                                                          "that's the cat for me!"])])],
               active=False)
    mum_step = step("Mum Step", (-3.0, 0, -5.2), next_trigger="Level/Girl Step", wait3=0, wait1=2.5, wait2=0.1)
    girl_step = step("Girl Step", (-7.4, 0, -3.0), cut_scene="Level/Poem Shot", isFinal=True, wait3=0, wait1=0.1,
                     wait2=7.5)
    lvl = level("Family time! Answer Mum, go to her, then listen to your sister's poem.", (-2, 0.1, -1.5), (0, 180, 0),
                [opening, tv, talk, bubbles, mum, girl, poem, mum_step, girl_step],
                start=["Level/Opening", "Level/Talk Panel"])
    ses = lvl["children"][2]["components"][0]["fields"]
    ses["EnableTime"] = [2.5, 8.5]
    ses["DisableObjects"] = ["Level/Opening"]  # its caption and Skip go with the talk panel
    ses["DisableTime"] = [8.5]
    return lvl


# ---------------------------------------------------------------- mode 3 level 4: the playground
def playground():
    ride_shot = lambda name, pos, rot: obj(name, [comp("object_on_off_with_waits", waits=[3],
                                                       objects_to_off=[f"Level/{name}"])],
                                           [camera("Camera", pos, rot),
                                            canvas("Caption", [caption_box("Text", "Wheee!", (0, -380), (600, 100))])],
                                           active=False)
    octo = obj("Octopus Swing", [comp("octopus_swing", Cat="Level/Octopus Swing/Arm/Riding Cat"),
                                 comp("octopus_swing_rotation")],
               [shape("Pole", "cylinder", (0, 1.0, 0), (0.2, 2.0, 0.2), "metal_grey"),
                obj("Arm", children=[shape("Seat", "box", (1.2, 1.0, 0), (0.6, 0.1, 0.6), "barrel_red"),
                                     cat_model("Riding Cat", (1.2, 1.05, 0), (0, 90, 0), clip="happy", active=False)])],
               position=(-12, 0, -14))
    merry = obj("Merry Go Round", [comp("marry_go_round_swing", Cat="Level/Merry Go Round/Deck/Riding Cat")],
                [obj("Deck", [comp("continous_rotation", enabled=False)],
                     [shape("Disc", "cylinder", (0, 0.15, 0), (2.4, 0.1, 2.4), "balloon_yellow"),
                      cat_model("Riding Cat", (0.8, 0.2, 0), (0, 0, 0), clip="happy", active=False)])],
                position=(12, 0, -12))
    mouse = obj("Mouse", [volume((1.0, 1.0, 1.0), (0, 0.4, 0)),
                          comp("mouse_catching", CutScene="Level/Catch Shot", _tex="cat_grey")],
                [marker(), shape("Body", "sphere", (0, 0.1, 0), (0.2, 0.14, 0.3), "mouse_grey")],
                active=False, position=(2, 0, -18))
    catch = obj("Catch Shot", [comp("onEnable_functions", OtherFunctions=[])],
                [camera("Camera", (0, 1.4, 2.0), (25, 180, 0)),
                 canvas("Caption", [caption_box("Text", "Got the mouse!", (0, -380), (700, 100))])],
                active=False)
    swing1 = obj("Octopus Spot", [volume((1.6, 1.8, 1.6)), comp("Swings_Scene", isOct=True,
                                                                CutScene="Level/Octopus Ride")],
                 [marker()], active=False, position=(-10, 0, -12))
    step1 = step("Octopus Step", (-10, 0, -12), object_off="Level/Octopus Spot", next_trigger="Level/Merry Spot",
                 wait3=0, wait1=3.2, wait2=0.1)
    step1["children"] = []  # the spot beside it draws the ring
    swing2 = obj("Merry Spot", [volume((1.6, 1.8, 1.6)), comp("Swings_Scene", isOct=False, CutScene="Level/Merry Ride")],
                 [marker()], active=False, position=(10, 0, -10.5))
    step2 = step("Merry Step", (10, 0, -10.5), next_trigger="Level/Mouse", wait3=0, wait1=3.2, wait2=0.1)
    step2["children"] = []
    swing1["components"].append(comp("onEnable_functions", OtherFunctions=[switch("Level/Octopus Step", True)]))
    swing2["components"].append(comp("onEnable_functions", OtherFunctions=[switch("Level/Merry Step", True)]))
    return level("Playground time! Ride the octopus swing, then the merry-go-round, then catch the mouse.",
                 (0, 0.1, -9.5), (0, 180, 0),
                 [octo, merry, ride_shot("Octopus Ride", (-8.5, 2.5, -11), (25, 230, 0)),
                  ride_shot("Merry Ride", (9.5, 2.8, -8.5), (30, 150, 0)), swing1, step1, swing2, step2, mouse, catch],
                 start=["Level/Octopus Spot"])


# ---------------------------------------------------------------- mode 3 level 5: Mum's walk
def mums_walk():
    flowers = []
    spots = [(-12, 0, -14), (-16, 0, -20), (14, 0, -20)]
    for i, p in enumerate(spots):
        last = i == len(spots) - 1
        if last:
            flowers.append(obj(f"Flower {i + 1}", [volume((1.4, 1.8, 1.4)),
                                                   comp("action_Script", isFinal=True, OtherFunctions=[
                                                       call("Level/Garden Gate", "Level_End.complete_level"),
                                                       switch(f"Level/Flower {i + 1}", False),
                                                       switch("Level/All Picked", True)])],
                               [marker(), shape("Flower", "sphere", (0, 0.4, 0), (0.3, 0.3, 0.3), "balloon_red")],
                               active=False, position=p))
        else:
            flowers.append(obj(f"Flower {i + 1}", [volume((1.4, 1.8, 1.4)),
                                                   comp("object_handler", next_trigger=f"Level/Flower {i + 2}",
                                                        wait3=0, wait1=0.1, wait2=0.1)],
                               [marker(), shape("Flower", "sphere", (0, 0.4, 0), (0.3, 0.3, 0.3), "balloon_red")],
                               active=False, position=p))
    gate = obj("Garden Gate", [volume((3, 2, 2)), comp("Level_End", cutsceneComplete="Level/Thank You")],
               position=(0, 0, -22))
    thanks = obj("Thank You", [], [camera("Camera", (0, 1.8, -18.5), (10, 180, 0)),
                                   canvas("Caption", [caption_box("Text", "Mum: \"Flowers for me? Thank you, kitty!\"",
                                                                  (0, -380), (1100, 100)),
                                                      button("Again", "Watch the walk again", (650, 300), (460, 100),
                                                             "#455a64", [call("Level/Thank You/Caption/Again",
                                                                              "ReloadScene.Reload_Scene")],
                                                             components=[comp("ReloadScene", index=1)])])],
                 active=False)
    picked = canvas("All Picked", [caption_box("Text", "All three flowers! Now wait for Mum at the gate.",
                                               (0, 230), (1100, 100))], active=False)
    return level("Mum is walking to the garden gate. Pick the three flowers before she gets there!",
                 (0, 0.1, -9.5), (0, 180, 0),
                 [obj("Mum's Track", [comp("DollyPath", points=[[0, 0, -8.6], [-10, 0, -12], [-10, 0, -21],
                                                                [0, 0, -22]], looped=False)]),
                  {"prefab": "prefabs/world/mother_pursuer.json", "name": "Mum", "active": False,
                   "position": [0, 0, -8.6],
                   "overrides": [{"path": "", "set": {"DollyCart": {"path": "Level/Mum's Track", "speed": 0.9,
                                                                    "startAtNearest": False}}},
                                 {"path": "Eyes", "active": False}]},
                  gate, thanks, picked] + flowers,
                 start=["Level/Mum", "Level/Flower 1"])


def main():
    os.makedirs(OUT, exist_ok=True)
    levels = {
        "breakfast": ("Mode 2, level 1: the cat walks to the kitchen, where Mum cooks breakfast in four taps\n"
                      "(Breakfast_cooking_scene); a typewriter caption says what to do.", breakfast),
        "eating": ("Mode 2, level 2: the cat finds its bowl in the kitchen (an action_Script, also run by the\n"
                   "Eat button through Action_manager; a Hint says where) and holds a button to eat\n"
                   "(eating_mechanism), which completes the level when the meter is full.", eating),
        "cleaning": ("Mode 2, level 3: the cat helps Mum dust the bed: hold to clean (cutscene_cleaning_dust); the\n"
                     "clean shot follows when the activity closes (ondisable_objects_to_off). The placement makes\n"
                     "the clean shot end the level.", cleaning),
        "shopping": ("Mode 2, level 6: at the study's laptop the cat shops online with 20$ (online_shopping_scene):\n"
                     "two presents of 10$, each bought once, then the shop closes and the level is complete.",
                     shopping),
        "ball_game": ("Mode 2, level 7: on the lawn the cat lines up with the goal (player_rotation) and shoots\n"
                      "balls (Ball_Shoot); three goals (Goal_Counter) win. The game opens with three shots\n"
                      "(ball_scene).", ball_game),
        "dogs_day": ("Mode 2, level 8: the dog at the vet (ultrasoundscene), its dinner (eating_scene, the dog\n"
                     "chosen in the menu) and three bones in the garden (Bone_collection, the last one completing\n"
                     "the level; the placement names the controls it hides).", dogs_day),
        "dads_morning": ("Mode 3, level 1: Dad's morning (Level1_Dad_Handler). Leaving the bedroom starts it\n"
                         "(entering_trigger) with a 25 s countdown: Dad wakes to the alarm (Cutscene_waking_up),\n"
                         "dresses and walks to the door. Out of the house first (exit_trigger), the cat wins when\n"
                         "he waves goodbye; still in the bedroom (stay_trigger), he finds it (fail_call); anywhere\n"
                         "else the countdown fails the level.", dads_morning),
        "home_by_car": ("Mode 3, level 2: Dad's car drives up the garden path; at its stop the cat gets out\n"
                        "(controls_switching), the control tutorial shows once (TuturiolControls, tutorial), then\n"
                        "the rings (checkPointIActive) lead to the front door, the last step. The placement names\n"
                        "the player, its camera and controls.", home_by_car),
        "family_talk": ("Mode 3, level 3: an opening of two shots (CutSceneForFirst, skippable), the TV's shows\n"
                        "changing at random (Cutscenes), Mum's question on the talk panel that holds the game\n"
                        "(talk_script), Mum turning to the cat with a speech bubble once it answered (SimpleTalk,\n"
                        "show_dialogue_on_head), then the girl's poem typed line by line (poem_string).",
                        family_talk),
        "playground": ("Mode 3, level 4: the octopus swing and the merry-go-round in the garden (Swings_Scene,\n"
                       "octopus_swing, marry_go_round_swing), each with a short ride shot, then the mouse\n"
                       "(mouse_catching), whose catch shot ends the level (the placement's call).", playground),
        "mums_walk": ("Mode 3, level 5: Mum walks her track to the garden gate (Level_End) while the cat picks\n"
                      "three flowers; the last one completes the level's end, so Mum thanks the cat at the gate.\n"
                      "If she gets there first, the level fails.", mums_walk),
    }
    for name, (comment, build) in levels.items():
        write(os.path.join(OUT, name + ".json"), comment, build())


if __name__ == "__main__":
    main()
