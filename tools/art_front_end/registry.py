"""What the front end knows of a sprite: its name, manifest, frames, size, origin and drawing."""


# Sprites.


class Sprite:
    def __init__(self, name, folder, manifest, frames, width, height, origin, draw, shows, cached=False):
        self.name = name
        self.folder = folder
        self.manifest = manifest
        self.frames = frames
        self.width = width
        self.height = height
        self.origin = origin
        self.draw = draw  # draw(svg, frame, x0) draws frame into [x0, x0 + width)
        self.shows = shows  # one description per frame (or one for all)
        # Shown on the very first frame: its rasterised pixels are kept in the player's cache
        # folder, so that a launch need not rasterise it again.
        self.cached = cached
