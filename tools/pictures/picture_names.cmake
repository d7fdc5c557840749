# Every picture the picture tool draws, by resource name. The build embeds
# each one as ":/images/<name>.png"; the tool refuses to run when its drawings
# and this list differ.
set(GLOUTO_PICTURE_NAMES
  BMP_PASTILLE BMP_GROSSE_PASTILLE BMP_CASE_VIDE BMP_CASE_FANTOME
  BMP_MUR_JAUNE BMP_MUR_BLEU BMP_MUR_GRIS BMP_MUR_MAUVE
  BMP_MUR_ROUGE BMP_MUR_TURQUOISE BMP_MUR_VERT BMP_MUR_ORANGE
  img_anim_pastille
  Img_Glouto Img_Glouto_Masque Img_Glouto_Invisible Img_Glouto_Mort
  Img_fantome0 Img_fantome1 Img_fantome2 Img_fantome3 Img_fantome4
  Img_Fantome_died0 Img_Fantome_died1 Img_Fantome_died2 Img_Fantome_died3
  img_points
  OPT_COUPE OPT_COEUR OPT_ETOILE OPT_MARTEAU OPT_BOMBE OPT_MASQUE OPT_INVISIBLE
  COEUR IMG_BOMBE
  LCD_0 LCD_1 LCD_2 LCD_3 LCD_4 LCD_5 LCD_6 LCD_7 LCD_8 LCD_9 LCD_NULL
  Img_Intro Image_Win Image_All_Fant IMG_GLO_DIED Img_Logo
  GLOUTO_PERSOS1 GLOUTO_PERSOS2 Image_Warning Image_Question
)
