// The eSocial staging structure: one master table per event and layout and
// a detail table per repeating XML group, plus the event catalogue and the
// XML-import tables, declared into the dictionary in one fixed order.
#pragma once

#include "core/dictionary/Database.h"
#include "core/esocial_staging/PassosESocial.h"
#include "core/esocial_staging/TriggerESocial.h"
#include "core/schema/DeclaracaoTabela.h"

#include <QStringList>
#include <memory>
#include <span>
#include <vector>

namespace kelpo::core::esocial {

using schema::TabelaDecl;

class TEstrutura_eSocial {
 public:
  explicit TEstrutura_eSocial(TDatabase& estrutura) : fEstrutura(estrutura) {}

  // Every step below, once each, in the order of PassosESocial.h. A dictionary
  // error leaves at once: the tables added before it stay, later steps do not run.
  void montarEstruturaESocial();
  // The steps taken so far, by name.
  const QStringList& passosExecutados() const { return passos_; }

  void addCamposMestre(TTabela& tabela, const QString& nome);
  void addCamposDetalhe(TTabela& tabela, const QString& nome);

#define KELPO_DECLARAR_PASSO(nome) void nome();
  KELPO_PASSOS_ESOCIAL(KELPO_DECLARAR_PASSO)
#undef KELPO_DECLARAR_PASSO

 private:
  // The steps of CriarTriggersESocial, one per layout version.
  void CriarTriggersESocial_v020401();
  void CriarTriggersESocialPessoas_v020401();
  void CriarTriggersESocial_v020402();
  void CriarTriggersESocialPessoas_v020402();
  void CriarTriggersESocial_v020500();
  void CriarTriggersESocialPessoas_V020500();
  // Into the dictionary; the field that names it keeps the pointer.
  TTriggerESocial* registrar(std::unique_ptr<TTriggerESocial> t);
  // The staging table's name as the dictionary keeps it.
  QString nomeTabela(const char* nome) const;

  // Each table in order: control columns, node columns, keys, log, index and
  // sequence settings, then into the dictionary.
  void declararTabelas(std::span<const TabelaDecl> tabelas);
  // Declared like the others but kept here, out of the dictionary; their
  // foreign keys are left out, as their parents are not there either.
  void declararSemAdicionar(std::span<const TabelaDecl> tabelas);
  std::unique_ptr<TTabela> construir(const TabelaDecl& d, const QStringList& fksAdiadas = {});
  // The table's verProc defaults to the version of the program building the dictionary.
  void versaoDoProgramaEmVerProc(const char* tabela);

  TDatabase& fEstrutura;
  QStringList passos_;
  std::vector<std::unique_ptr<TTabela>> naoAdicionadas_;

  TTriggerESocial* trgAfastamentoTempor_v2_4_1 = nullptr;
  TTriggerESocial* trgAfastTemporAtestados_v2_4_1 = nullptr;
  TTriggerESocial* trgPeCadAlt_v2_4_1 = nullptr;
  TTriggerESocial* trgPeCadAltDep_v2_4_1 = nullptr;
  TTriggerESocial* trgAfastamentoTempor_v2_4_2 = nullptr;
  TTriggerESocial* trgAfastTemporAtestados_v2_4_2 = nullptr;
  TTriggerESocial* trgPeCadAlt_v2_4_2 = nullptr;
  TTriggerESocial* trgPeCadAltDep_v2_4_2 = nullptr;
  TTriggerESocial* trgRescisao_v2_4_2 = nullptr;
  TTriggerESocial* trgTermContrato_v2_4_2 = nullptr;
  TTriggerESocial* trgAfastamentoTempor_v2_5_0 = nullptr;
  TTriggerESocial* trgAfastTemporAtestados_v2_5_0 = nullptr;
  TTriggerESocial* trgPeCadAlt_v2_5_0 = nullptr;
  TTriggerESocial* trgPeCadAltDep_v2_5_0 = nullptr;
  TTriggerESocial* trgRescisao_v2_5_0 = nullptr;
  TTriggerESocial* trgTermContrato_v2_5_0 = nullptr;
};

// Installs the driver as the montarEstruturaESocial step of the structure
// hooks, after any step already installed there.
void registrarEstruturaESocial();

}  // namespace kelpo::core::esocial
