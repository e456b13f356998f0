"""Steps shared by the level walk generators: open a level through its stored keys, read the
task rows, check the complete dialog."""
def head(mode, level, text):
    return f"""pref int mode {mode}
pref int unlockLevel_mode{mode} {level}
pref int Selected_level_mode{mode} {level}
scene 1
wait 2.2
expect text "Overlay/Objective Dialog/Body/Objective Text" "{text}"
press "Overlay/Objective Dialog/Box/OK"
wait 3"""
def rows(*vals): return "frames 30\n" + "\n".join(f'expect text "Game Canvas/Objective/Tasks Panel/Rows/#{i}/Count" "{v}"' for i,v in enumerate(vals))
def done(mode, level): return f"""wait 2
expect "Complete Canvas/Level Complete" active
expect pref int unlockLevel_mode{mode} {level+1}"""
