"""Placeholder until the scores arrive."""
def make_music(name, ogg, work_dir):
    raise NotImplementedError(name)
