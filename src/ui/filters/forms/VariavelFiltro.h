// Named sets of a screen's filter values, kept in the database: the screen
// registers its filter controls, saves their values under a name and loads
// a set back into them. A set belongs to a module and a screen and is seen
// by everybody, by its creator or by its creator's user group.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QObject;
class QWidget;

namespace kelpo::db {
class DataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::ui {

// One registered control: a widget or picker frame, a dataset or a list.
struct TComp {
  QObject* objeto = nullptr;
  db::DataSet* dataSet = nullptr;
  QStringList* lista = nullptr;
  QString chave;           // given at registration; a named widget uses its name
  QString chaveValidacao;  // a dataset's key columns, ";"-separated
};

class TVariavelFiltro {
 public:
  explicit TVariavelFiltro(QWidget* form);
  ~TVariavelFiltro();

  void add(QObject* objeto, const QString& chave = {});
  void add(db::DataSet* dataSet, const QString& chave = {}, const QString& chaveValidacao = {});
  void add(QStringList* lista, const QString& chave);
  void limparFiltros();

  // "(Novo)" and then the names of the visible sets, by name.
  QStringList getFiltrosNomes();
  void CarregarFiltros(const QString& nome);
  void SalvarFiltros(const QString& nome, int idGrupoUsuario, bool visivelParaTodos);
  // A registered control's value differs from what the last load gave it.
  bool AlterouFiltro();

  // A control's value in its saved form; a kind not kept gives "".
  static QString getValor(const TComp& comp);
  static void setValor(const TComp& comp, const QString& valor);
  static QString chaveDe(const TComp& comp);

 private:
  void lerFiltros();
  // The visible set with that name (ignoring case); 0 when none.
  int localizarSet(const QString& nome);

  QWidget* form;
  std::unique_ptr<db::Query> qryFiltros;
  std::vector<TComp> filtros;
  std::vector<QString> valorCarregado;
  bool carregado_ = false;
};

}  // namespace kelpo::ui
