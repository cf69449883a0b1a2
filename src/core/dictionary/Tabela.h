// Tables of the data dictionary: columns, keys, foreign keys, indexes and the
// audit-log, temporary and sequence settings the synchroniser reads.
#pragma once

#include "core/dictionary/Campo.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kelpo::core {

class TTabela;

class TAbstractTable {
 public:
  virtual ~TAbstractTable() = default;
  virtual QString getNome() const = 0;
  virtual QString getDescricao() const = 0;
  virtual IField* getField(const QString& fieldName) const = 0;
  bool hasIncrementalField() const { return incrementalField_ != nullptr; }
  TCampo* getIncrementalField() const { return incrementalField_; }

 protected:
  TCampo* incrementalField_ = nullptr;
};

// Keys and indexes name their columns (as declared); a table's columns are
// owned by the table alone, so nothing else holds a pointer to them.
struct TReferencia {
  TTabela* Tabela = nullptr;  // tables live as long as their dictionary
  QStringList Campos;
};

struct TForeignKey {
  QStringList Campos;
  TReferencia Referencia;
  TFK onDelete = tfRestrict;
  TFK onUpdate = tfRestrict;
  bool MakeIndex = false;
};
using TForeignKeys = std::vector<TForeignKey>;

struct TIndex {
  QStringList Campos;
  bool Unico = false;
  QString nome;
  bool souConstraint = false;
  QString getNome() const { return QStringLiteral("IDX_") + nome.toUpper(); }
};
using TIndexes = std::vector<TIndex>;

class TTabela : public TAbstractTable {
 public:
  TTabela(const QString& nome, const QString& descricao, bool lTabelaTemporaria = false);
  ~TTabela() override;
  TTabela(const TTabela&) = delete;
  TTabela& operator=(const TTabela&) = delete;

  QString getNome() const override { return nome_; }
  QString getDescricao() const override { return descricao_; }
  IField* getField(const QString& fieldName) const override { return getCampo(fieldName); }

  // Takes ownership of the column.
  TCampo* addCampo(std::unique_ptr<TCampo> campo, bool adicional = false, bool historico = false);
  // Adds a clone of each column, in order.
  void addCampos(const TCampos& campos, bool adicional = false, bool historico = false);
  TCampo* getCampo(const QString& nome) const;
  TCampo* getCampoAdicional(const QString& nome) const;
  // The named columns, in order; EDictionaryError for a name the table lacks.
  TCampos getCampos(const QStringList& nomes) const;
  const TCampos& getCampos() const { return campos_; }
  const TCampos& getCamposAdicionais() const { return camposAdicionais_; }

  void setPrimaryKey(const QStringList& nomes);
  void setPrimaryKey(const TCampos& primaryKey);  // appends this table's columns of the same names
  void setPrimaryKeyTabelaHistorica(const QStringList& nomes);
  // This table's key columns, in key order.
  TCampos getPrimaryKey() const { return getCampos(pks_); }
  TCampos getPrimaryKey(bool incluirAuto) const;
  const QStringList& getNomesPrimaryKey() const { return pks_; }

  // Column and referred names are checked when declared.
  void addForeignKey(const QStringList& campos, TTabela* tabela, const QStringList& referencias, TFK onDelete,
                     TFK onUpdate, bool pMakeIndex);
  void addForeignKey(const TForeignKey& fk);
  void addForeignKeys(const TForeignKeys& fks);
  const TForeignKeys& getForeignKeys() const { return fks_; }

  void addIndex(const QStringList& campos, TUnico unico, const QString& nome, bool pSouConstraint);
  void addIndex(const QStringList& campos, const QString& nome);
  void addIndex(const TIndex& indice);
  void addIndexes(const TIndexes& indices);
  void deleteIndex(const QStringList& campos, bool pSouConstraint);
  const TIndexes& getIndexes() const { return indices_; }
  const TIndexes& getDeleteIndexes() const { return indicesExcluir_; }

  void setTriggerLog(const QString& nome);
  QString getTriggerLog() const { return triggerLog_; }
  void enableLog(bool enable) { logEnabled_ = enable; }
  bool logEnabled() const { return logEnabled_; }
  bool temTriggerLog() const { return logEnabled_ && !triggerLog_.isEmpty(); }

  void setTabelaTemporaria(bool value) { tabelaTemporaria_ = value; }
  bool getTabelaTemporaria() const { return tabelaTemporaria_; }
  void setCustomSequenceName(const QString& value);
  QString getCustomSequenceName() const { return sequenceName_; }

  // Removes a column (the name compared as given, in lower case); refused
  // while the primary key, a foreign key or an index uses it.
  void deleteCampoAdicional(const QString& pNomeCampo);
  void deleteUltimoCampoAdicional();
  // Whether the key, a foreign key or an index names the column.
  bool campoEmUso(const QString& nome) const;

 private:
  // The declared spelling of each name.
  QStringList resolver(const QStringList& nomes) const;
  void excluirCampo(TCampo* campo);

  QString nome_;
  QString descricao_;
  std::vector<std::unique_ptr<TCampo>> owned_;
  // Views of owned_, in declaration order.
  TCampos campos_;
  TCampos camposAdicionais_;
  QStringList pks_;
  TForeignKeys fks_;
  TIndexes indices_;
  TIndexes indicesExcluir_;
  QString triggerLog_;
  bool logEnabled_ = true;
  bool tabelaTemporaria_ = false;
  QString sequenceName_;
};

using TTabelas = std::vector<TTabela*>;

}  // namespace kelpo::core
