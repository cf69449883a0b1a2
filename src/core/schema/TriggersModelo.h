// Triggers and routines whose PL/pgSQL is a raw-string template (see
// preencherModelo): the filled text becomes the body, line by line.
#pragma once

#include "core/base/ModeloTexto.h"
#include "core/dictionary/StoredMethod.h"
#include "core/dictionary/Trigger.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace kelpo::core {

class TDatabase;

std::unique_ptr<TTrigger> triggerDoModelo(const QString& nome, const QString& tabela, TEvento evento,
                                          TAcao acao, QStringView modelo, const TValoresModelo& valores = {},
                                          TNivelTrigger nivel = TNivelTrigger::porLinha);

// Appends the filled template to the routine's body.
void adicionarModelo(TStoredMethod& metodo, QStringView modelo, const TValoresModelo& valores = {});

// What a trigger's body uses besides what its own declaration guarantees:
// tables with the columns it names, routines of the dictionary's packages
// (by their key in TDatabase::Packages()) and routines of its own.
struct TDependenciasTrigger {
  std::vector<std::pair<QString, QStringList>> tabelas = {};
  std::vector<std::pair<QString, QStringList>> rotinasPacotes = {};
  QStringList rotinas = {};
};

// Whether the dictionary declares everything `dependencias` names. A trigger
// created without it would fail every write to its table, so it is declared
// only when this holds.
bool declaraDependencias(const TDatabase& db, const TDependenciasTrigger& dependencias);

}  // namespace kelpo::core
