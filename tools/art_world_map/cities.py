"""The nine cities in city order: names, ring colours, places on the map and the roads between them."""


# The nine cities in city order, with the character each one carries on the map.
CITY_NAMES = [
    "AISENFELDE", "BRADFIELD", "ST.CHAUVALIS", "CHILLWOOD", "HERNOVAH",
    "CHALESTONE", "HYGENSTAD", "MONTEVERDIO", "RICHSHIRE",
]
CITY_RING = ["#a0643c", "#c0553a", "#7a4b8c", "#2f7a4a", "#3b7dd8",
             "#8d8678", "#6fa9d2", "#f0a020", "#4f9a3c"]

# Map geometry: offsets from the map centre, exactly as the game places markers and drives the truck.
CITY_POS = [(-30, 14), (32, 2), (-54, 0), (-6, -9), (-12, 49), (4, 19), (21, -33), (30, 41), (56, 53)]
ROADS = {
    (0, 2): (-47, 12), (0, 4): (-32, 43), (0, 5): (-22, 23), (1, 3): (30, -12),
    (1, 6): (31, -18), (1, 7): (48, 20), (2, 3): (-54, -12), (3, 5): (-1, 6),
    (4, 7): (26, 59), (5, 7): (14, 12), (7, 8): (52, 88),
}
