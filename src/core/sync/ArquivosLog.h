// The synchroniser's log and script files: UTF-8 text, CRLF lines.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::core {

// The lines of a file; empty when it cannot be read.
QStringList lerLinhas(const QString& caminho);
// Replaces the file with the text; false when it cannot be written.
bool gravarTexto(const QString& caminho, const QString& texto);
// Replaces the file with the lines, each ended by CRLF.
bool gravarLinhas(const QString& caminho, const QStringList& linhas);

}  // namespace kelpo::core
