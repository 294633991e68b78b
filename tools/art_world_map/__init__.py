"""The main screen's sprites, one module per family; all_sprites.write_all writes them."""
