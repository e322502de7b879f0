sniper_fuzz_target(spx_data game_spx)
