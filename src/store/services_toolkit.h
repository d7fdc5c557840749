#pragma once
// Connects the data-file store to the window toolkit: its messages become
// the toolkit's standard message boxes and its request to end the
// application goes to Application::terminer().
void brancher_store_sur_toolkit();
