// Copies a user-defined layout between installations as one XML file: the
// layout row, its records, their fields, sort rows and break pairs, every
// column the dictionary declares as an attribute (long texts as lines).
#pragma once

#include <QString>

namespace kelpo::formula {

// The version of the exchange format; a reader accepts only this one.
QString getVersaoLayout();

class TExportaLayout {
 public:
  explicit TExportaLayout(const QString& codigo) : codigo_(codigo) {}
  // Writes the file the caller chose; an existing one is replaced only when
  // the user agrees. A failure to build or save raises.
  void execute(const QString& nomeArquivo);

 private:
  QString codigo_;
};

class TImportarLayout {
 public:
  // Reads the file into new rows, in one transaction (a savepoint inside a
  // caller's); answers the new layout code, empty when nothing was imported.
  // Failures are shown, not raised.
  QString execute(const QString& nomeArquivo);
};

// The code an imported layout gets, given the code in the file.
QString ProximoCodigoValido(const QString& codigoArquivo);

}  // namespace kelpo::formula
