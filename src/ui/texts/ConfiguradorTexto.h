// Texts the user writes once and the program fills per record: tags in
// angle brackets (<dataAtual>, <pessoas.nome>, <usuario.nome>, caller
// variables) resolved against the clock, the competence, the logged user,
// the current record of a data set or named values. Tags match ignoring
// case; a value inserted is never searched again for the same tag.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelpo::db {
class DataSet;
class Field;
}  // namespace kelpo::db

namespace kelpo::ui {

// The 16 system constants, in their fixed order, without brackets.
const QStringList& constantesSistema();

// Every occurrence of `tag`, in any case, replaced by `valor`.
QString substituirTag(const QString& texto, const QString& tag, const QString& valor);

// The hierarchy restriction of the logged user for the table alias: "1=1"
// without one. Empty when the alias is not a plain identifier.
QString filtroHierarquia(const QString& alias);

QString ConverteConstantes(const QString& texto);

// The constants, then the column tags of the tables (and of the tables
// their foreign keys reach, two steps deep) from the current record.
QString ConverteTexto(const db::DataSet& query, QString& texto, const QStringList& tabelas);
// The constants, then each key by its field's text, in the list's order.
QString ConverteTexto(QString& texto, const QList<QPair<QString, const db::Field*>>& listaVariaveis);

// Each variable by the value at its position; missing values are empty.
QString ConverteVariaveis(const QString& texto, const QStringList& variaveis, const QStringList& valores);

// The tag tree of the text editor, without widgets: a node's text and its
// children, top-level nodes in the order added.
struct TNoTexto {
  QString texto;
  std::vector<TNoTexto> filhos;
};
using TArvoreTexto = std::vector<TNoTexto>;

// "Informações do Sistema" with the constants, then "Usuário" with its two tags.
void AdicionaValoresPadroes(TArvoreTexto& tree);
// One node per table the dictionary knows (top-level without `no`, else
// below it) with its column tags; below a foreign key's first column, while
// the level is below 3, the referenced table built the same way.
void AdicionaTabelas(TArvoreTexto& tree, const QStringList& tabelas, int nivel, TNoTexto* no);
// "Variáveis" with one node per name.
void AdicionaVariaveis(TArvoreTexto& tree, const QStringList& variaveis);

}  // namespace kelpo::ui
