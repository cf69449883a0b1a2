// The information lines some screens list beside a grid: a caption and its
// value, the value possibly read from a register as "code - name" lines.
#pragma once

#include <QString>

namespace kelpo::core {

struct TInformacoesGrid {
  QString desc;
  QString valor;
};

// Both texts empty when `valor` is. Without `tabela` the value is `valor`;
// with it, `valor` is the program's condition on that table, read with the
// user's restrictions, and the value is one line per row,
// `fieldCodigo` " - " `fieldNome`, separated by carriage returns.
TInformacoesGrid addInformacaoGrid(const QString& desc, const QString& valor, const QString& fieldCodigo = {},
                                   const QString& fieldNome = {}, const QString& tabela = {});

}  // namespace kelpo::core
