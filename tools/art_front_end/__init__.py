"""The front end's, the dialogue boxes' and the lessons' sprites, one module per family;
all_sprites.write_all writes them."""
