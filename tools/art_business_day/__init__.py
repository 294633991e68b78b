"""The business day's sprites, one module per family; all_sprites.main writes them."""
