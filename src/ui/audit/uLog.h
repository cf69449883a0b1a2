// Audit entries the program writes itself (log_ocorrencias with its
// log_detalhes lines) for actions that are not a plain row change, and the
// changed fields of a data set collected from its post and delete events.
#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::ui {

struct TRegistroDetalhe {
  QString campo, valorAntigo, valorNovo;
};

class TLog {
 public:
  // Binds the data set (its post and delete handlers run first, then the
  // log's); a non-blank operation is written at once.
  TLog(db::DataSet* myQuery, const QString& operacao, const QString& formulario);
  // The same without writing.
  TLog(const QString& operacao, const QString& formulario, db::DataSet* myQuery);
  // An entry built by hand.
  TLog(const QString& operacao, const QString& formulario, const QString& tabela, const QString& chave);
  ~TLog();  // gives the data set its own handlers back
  TLog(const TLog&) = delete;
  TLog& operator=(const TLog&) = delete;

  // Nothing when all three are empty.
  void addDetalhe(const QString& campo, const QString& valorAntigo, const QString& valorNovo);
  // The entry and its lines together, or nothing (the lines stay pending);
  // on `conexao`, else the program's. Never throws.
  bool gravarOcorrencias(db::Connection* conexao);
  int getQtdOcorrencias() const { return int(detalhes.size()); }
  void GravaLogComandoSql(const QString& comandoSql, const QString& pNomeTabela);

  void LogBeforePost(db::DataSet& ds);
  void LogAfterPost(db::DataSet& ds);
  void LogBeforeDelete(db::DataSet& ds);
  void LogAfterDelete(db::DataSet& ds);
  void gerarLog();

  void setOperacao(const QString& operacao) { FOperacao = operacao; }
  QString getOperacao() const { return FOperacao; }
  db::DataSet* getMyQueryLog() const { return myQueryLog; }
  // The table after the first "from" of a statement; empty without one.
  static QString tabelaDoSql(const QString& sql);

 private:
  struct Coletado {
    QString campo, antigo, novo;
  };
  void vincular(db::DataSet* ds);
  QString getTabela() const;
  int inserirOcorrencia(db::Connection& c, const QString& tabela, const QString& chave);
  QString valorGravado(const QString& tabela, const QString& campo, const QString& valor, bool novo) const;

  db::DataSet* myQueryLog = nullptr;
  QString FUsuario, FOperacao, FFormulario, FTabela, fChave;
  db::DataSet::Event antesPost, depoisPost, antesDelete, depoisDelete;
  std::vector<Coletado> coletados;
  std::vector<TRegistroDetalhe> detalhes;
};

}  // namespace kelpo::ui
