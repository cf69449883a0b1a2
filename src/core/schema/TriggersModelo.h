// Triggers and routines whose PL/pgSQL is a raw-string template (see
// preencherModelo): the filled text becomes the body, line by line.
#pragma once

#include "core/base/ModeloTexto.h"
#include "core/dictionary/StoredMethod.h"
#include "core/dictionary/Trigger.h"

#include <memory>

namespace kelpo::core {

std::unique_ptr<TTrigger> triggerDoModelo(const QString& nome, const QString& tabela, TEvento evento,
                                          TAcao acao, QStringView modelo, const TValoresModelo& valores = {},
                                          TNivelTrigger nivel = TNivelTrigger::porLinha);

// Appends the filled template to the routine's body.
void adicionarModelo(TStoredMethod& metodo, QStringView modelo, const TValoresModelo& valores = {});

}  // namespace kelpo::core
