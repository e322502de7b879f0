sniper_fuzz_target(image eng_render)
