// The eSocial staging structure: one master table per event and layout and
// a detail table per repeating XML group, plus the event catalogue and the
// XML-import tables, declared into the dictionary in one fixed order.
#pragma once

#include "core/dictionary/Database.h"
#include "core/esocial_staging/PassosESocial.h"
#include "core/schema/DeclaracaoTabela.h"

#include <QStringList>
#include <span>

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
  // Each table in order: control columns, node columns, keys, log, index and
  // sequence settings, then into the dictionary.
  void declararTabelas(std::span<const TabelaDecl> tabelas);

  TDatabase& fEstrutura;
  QStringList passos_;
};

// Installs the driver as the montarEstruturaESocial step of the structure
// hooks, after any step already installed there.
void registrarEstruturaESocial();

}  // namespace kelpo::core::esocial
