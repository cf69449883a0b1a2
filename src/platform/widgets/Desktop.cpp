#include "platform/widgets/Desktop.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/MessageDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace kelpo::widgets {

namespace {

QString gLastFolder;

void remember(const QString& path, bool isFolder) {
  if (path.isEmpty()) return;
  gLastFolder = isFolder ? path : QFileInfo(path).absolutePath();
}

QString choose(FileRequest request, QWidget* parent) {
  if (request.folder.isEmpty()) request.folder = LastFolder();
  if (DialogAnswerer* answerer = dialogAnswerer()) return answerer->answerFile(request);
  if (isHeadless())
    throw EUnansweredDialog(QStringLiteral("Nobody can answer the file chooser \"%1\"").arg(request.caption));
  switch (request.kind) {
    case FileRequest::Kind::Folder:
      return QFileDialog::getExistingDirectory(parent, request.caption, request.folder);
    case FileRequest::Kind::OpenFile:
      return QFileDialog::getOpenFileName(parent, request.caption, request.folder, request.filter);
    case FileRequest::Kind::SaveFile:
      return QFileDialog::getSaveFileName(parent, request.caption,
                                          QDir(request.folder).filePath(request.fileName), request.filter);
  }
  return {};
}

}  // namespace

bool OpenUrl(const QString& url) {
  return QDesktopServices::openUrl(QUrl(url));
}

bool OpenFile(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString LastFolder() {
  return gLastFolder.isEmpty() ? QDir::homePath() : gLastFolder;
}

QString SelectDirectory(const QString& caption, const QString& startFolder, QWidget* parent) {
  FileRequest r;
  r.kind = FileRequest::Kind::Folder;
  r.caption = caption;
  r.folder = startFolder;
  const QString chosen = choose(r, parent);
  remember(chosen, true);
  return chosen;
}

QString OpenFileName(const QString& caption, const QString& filter, const QString& startFolder,
                     QWidget* parent) {
  FileRequest r;
  r.kind = FileRequest::Kind::OpenFile;
  r.caption = caption;
  r.filter = filter;
  r.folder = startFolder;
  const QString chosen = choose(r, parent);
  remember(chosen, false);
  return chosen;
}

QString SaveFileName(const QString& caption, const QString& fileName, const QString& filter,
                     QWidget* parent) {
  FileRequest r;
  r.kind = FileRequest::Kind::SaveFile;
  r.caption = caption;
  r.fileName = fileName;
  r.filter = filter;
  const QString chosen = choose(r, parent);
  remember(chosen, false);
  return chosen;
}

void SetClipboardText(const QString& text) {
  QApplication::clipboard()->setText(text);
}

QString ClipboardText() {
  return QApplication::clipboard()->text();
}

}  // namespace kelpo::widgets
