// The log of payroll processes calculated although blocked: one row per
// process and person, shown as findings of the occurrence dialog.
#pragma once

#include <QString>

namespace kelpo::core {

void incluirCalculadoOcorrencias(int idProcesso, int idPessoa, const QString& tipoProcesso,
                                 const QString& descricao);
// Shows the rows of one process through the thread's interaction.
void mostrarOcorrenciasProcesso(int idProcesso);

}  // namespace kelpo::core
