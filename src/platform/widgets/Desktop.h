// What the desktop offers the screens: opening an address or a file with
// the user's default program, choosing files and folders, and the clipboard.
// Choosers go through the DialogAnswerer when one is installed and open in
// the folder used last (the home folder at first).
#pragma once

#include <QString>

class QWidget;

namespace kelpo::widgets {

// False when the desktop could not hand it over.
bool OpenUrl(const QString& url);
bool OpenFile(const QString& path);

// Empty when the user cancels.
QString SelectDirectory(const QString& caption, const QString& startFolder = {}, QWidget* parent = nullptr);
QString OpenFileName(const QString& caption, const QString& filter = {}, const QString& startFolder = {},
                     QWidget* parent = nullptr);
QString SaveFileName(const QString& caption, const QString& fileName = {}, const QString& filter = {},
                     QWidget* parent = nullptr);
// The folder the next chooser opens in.
QString LastFolder();

void SetClipboardText(const QString& text);
QString ClipboardText();

}  // namespace kelpo::widgets
