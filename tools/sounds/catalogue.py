"""Every sound asset of the game by class name: what kind of sound it is and the volume
factor ("own maximum") the sound controller plays it with."""

MUSICS = ["WelcomeSound", "IngameSound1", "IngameSound2", "IngameSound3", "IngameSound4",
          "IngameSound5", "WinSound"]

PROFESSIONS = ["Police", "Artist", "Astronaut", "Chef", "Dentist", "Doctor", "Farmer",
               "FireFighter", "Lawyer", "Mechanic", "Pilot", "Rockstar", "Teacher"]

# Effects whose own maximum is not 1: the game amplifies them, so their files keep headroom.
OWN_MAXIMUM = {"CrowdSound": 3.0, "CapAppearSound": 3.0,
               **{f"Expression{n}Sound": 1.2 for n in range(1, 8)}, "IconAppearSound": 1.5}


def effects():
    """Class names of the 52 effects in the order of their sound ids (id 1 has no asset)."""
    names = ["ClickSound", "CrowdSound", "CameraSound"]
    names += [f"Expression{n}Sound" for n in range(1, 8)]
    names += ["IconAppearSound", "CatSound", "DogSound1", "DogSound2", "DuckSound", "HenSound",
              "SparkleSound1", "SparkleSound2", "SideIconAppearSound", "CapAppearSound",
              "IconAppearSound3", "PannelAppearSound", "SparkleSound3", "TitleAppear1Sound",
              "TitleAppear2Sound", "TitleAppear3Sound"]
    names += [f"{p}Sound{n}" for p in PROFESSIONS for n in (1, 2)]
    return names


def own_maximum(name):
    return OWN_MAXIMUM.get(name, 1.0)
