#pragma once
// Connects the data-file store to the window toolkit: its messages become
// the toolkit's standard message boxes and its request to end the
// application goes to Application::request_quit(); a failed silent write shows
// the failure texts given last (the language's) with the file's path.
#include <QString>

void connect_store_to_toolkit();
void set_write_failure_texts(const QString& text, const QString& title);
