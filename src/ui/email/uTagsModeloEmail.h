// Resolves the tags of an e-mail template (<tabela.coluna>, system
// variables) against the current record of a data set whose columns are
// named by table prefix plus column name, cut to 30 characters.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

class TTagsModeloEmail {
 public:
  // Columns of `tabela` appear in the data set as `alias` + column name.
  void adicionarAlias(const QString& tabela, const QString& alias);
  // `valor` stands for an empty value of any column of `tabela`.
  void adicionarTratamentoCamposNull(const QString& tabela, const QString& valor);
  // Values of the data-set column are replaced by the name of their code.
  void adicionarValoresTag(const QString& coluna, const QList<QPair<QString, QString>>& codigosNomes);

  // Two passes, so a value holding a tag is resolved too. A tag that names
  // no column and no system variable stays; a column the dictionary keeps
  // secret (passwords) resolves to nothing.
  QString getTexto(const QString& textoTag, const db::DataSet& dataset) const;

 private:
  QMap<QString, QString> aliases_;  // table -> prefix, lower case
  QMap<QString, QString> nulos_;    // table -> text for an empty value
  QList<QPair<QString, QList<QPair<QString, QString>>>> valoresTag_;

  bool valorCampo(const QString& tabela, const QString& coluna, const db::DataSet& dataset,
                  QString& valor) const;
};

}  // namespace kelpo::ui
