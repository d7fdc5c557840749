# Every picture the picture tool draws, by resource name. The build embeds
# each one as ":/images/<name>.png"; the tool refuses to run when its drawings
# and this list differ.
set(GLOUTO_PICTURE_NAMES
  pellet power_pellet empty_cell ghost_house_cell
  wall_yellow wall_blue wall_grey wall_mauve
  wall_red wall_turquoise wall_green wall_orange
  power_pellet_frames
  glouto glouto_masked glouto_invisible glouto_dying
  ghost0 ghost1 ghost2 ghost3 ghost4
  ghost_edible ghost_edible_blinking ghost_eyes ghost_explosion
  points
  item_cup item_heart item_star item_hammer item_bomb item_mask item_invisible
  life bomb
  lcd_0 lcd_1 lcd_2 lcd_3 lcd_4 lcd_5 lcd_6 lcd_7 lcd_8 lcd_9 lcd_blank
  intro game_won all_ghosts game_over logo
  chooser_row chooser_row_hovered warning question
)
