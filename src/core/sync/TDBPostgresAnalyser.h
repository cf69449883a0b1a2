// The synchroniser on PostgreSQL: reads the live schema from the catalogue
// once per run and issues the DDL that brings it in line with the dictionary.
#pragma once

#include "core/sync/TDBAnalyser.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <optional>

namespace kelpo::core {

class TDBPostgresAnalyser : public TDBAnalyser {
 public:
  using TDBAnalyser::TDBAnalyser;

  bool tableExists(const QString& nome) override;
  bool TriggerExiste(const QString& nome) override;

  // Pause between two looks at a running job.
  void setEsperaJob(int ms) { esperaJobMs_ = ms; }

 protected:
  void desativarTriggers(TTabela& tabela) override;
  void reativarTriggers(TTabela* tabela) override;
  void tableAnalyse(TTabela& tabela) override;
  void createTable(TTabela& tabela) override;
  void triggerAnalyse(const TTrigger& trigger) override;
  void StoredProcedureAnalyse(const TStoredMethod& procedure) override;
  void primaryKeyAnalyse(TTabela& tabela) override;
  void indexAnalyse(TTabela& tabela) override;
  void foreignKeysAnalyse(TTabela& tabela) override;
  QStringList getTableSchema(const QString& nome) override;
  void carregarConsultas() override;
  void liberarConsultas() override;
  void UpdateDynIndexes() override;
  bool packageAnalyse(TPackage& package, TPackagePart part) override;
  void typeAnalyse(const QString& name, const QString& definition) override;
  bool aguardarJob(const TJob& job) override;
  void jobAnalyse(TJob& job) override;
  bool checkPackageIntegrity(TPackage& package, bool rewrite) override;
  void StartJob(const TJob& job) override;
  void StopJob(const TJob& job) override;
  void soltarViews(const std::vector<TView*>& views) override;
  QStringList errosPacote(const TPackage& package) override;

 private:
  struct Coluna {
    QString tipo;  // type name as the catalogue has it ("int8", "varchar", "oracle.date")
    int tamanho = 0;
    std::optional<int> precisao;
    int escala = 0;
    bool nulo = true;
    QString padrao;  // default expression, empty when none
  };
  struct Indice {
    QString nome;
    QString colunas;  // lower-case names separated by ","
    bool constraint = false;
  };
  struct ChavePrimaria {
    QString nome;
    QStringList colunas;
  };
  struct ChaveEstrangeira {
    QString regra;
    QString nome;
  };
  struct DynIndex {
    QString tabela;
    QString campos;
    QString sql;
  };

  void carregarIndices();
  void addField(TTabela& tabela, TCampo& campo);
  void alterField(TTabela& tabela, TCampo& campo, const Coluna& atual, int modificar);
  void comentarColuna(TTabela& tabela, TCampo& campo);
  void sequenceAnalyser(TTabela& tabela);
  void triggerAnalyserAutoIncrement(TTabela& tabela);
  void CheckAnalyse(TTabela& tabela);
  void excluirPrimaryKey(TTabela& tabela, const QString& constraint);
  void criarPrimaryKey(TTabela& tabela);
  void createIndex(TTabela& tabela, const TIndex& indice, const QSet<QString>& nomesExistentes);
  void deleteIndex(TTabela& tabela, const QString& nome);
  void deleteIndexConstraint(TTabela& tabela, const QString& nome, const QString& chave);
  void criarForeignKey(TTabela& tabela, const TForeignKey& fk, const QString& texto);
  void excluirForeignKey(TTabela& tabela, const QString& constraint);
  int diferencas(const TTabela& tabela, const TCampo& campo, const Coluna& atual) const;
  void registrarErros(const TPackage& package, const QString& texto);
  bool pacoteIntegro(const TPackage& package);
  void logCompilacao(const QString& comentario, const QStringList& saida);

  QHash<QString, Coluna> colunas_;  // "table.column", lower case
  QSet<QString> triggers_;
  QHash<QString, QString> assinaturasTriggers_;  // "table.trigger", lower case -> digest of its code
  QSet<QString> sequences_;
  QHash<QString, QString> checks_;       // "table.check", lower case -> the stored name
  QMultiHash<QString, Indice> indices_;  // by table
  QHash<QString, ChavePrimaria> pks_;
  QHash<QString, QMap<QString, ChaveEstrangeira>> fks_;  // table -> key text -> rule and name
  std::vector<DynIndex> dynIndexes_;
  QStringList tiggerList_;
  QString tabelaTriggers_;
  QHash<QString, QStringList> errosInstalacao_;
  int esperaJobMs_ = 500;
};

}  // namespace kelpo::core
