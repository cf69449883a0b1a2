// The check the formula screens run on a text: parsed and run once in
// validation mode in the context its purpose selects, so every branch is
// checked; and the code the register stores.
#pragma once

#include "formula/language/FormulaLista.h"

namespace kelpo::formula {

struct TResultadoValidacao {
  bool correta = false;
  QString mensagem;  // the semantic error's message; empty for other errors
  int posicao = -1;  // 1-based position of the error in the checked text; -1 when none
};

// `texto` as the editor holds it; a carriage return is appended.
TResultadoValidacao validarFormula(const QString& texto, TFormulaType tipoResultado,
                                   const TClasseFormula& classe);

// Validation classes of the two registers. The general one offers UG, IN and
// PT (any other purpose is time keeping); the payroll one UG, CF, CC and IN.
// No purpose chosen: general use.
TClasseFormula classeValidacaoGeral(const QString& finalidade);
TClasseFormula classeValidacaoFolha(const QString& finalidade);

// A positive whole number padded with zeros to `tamanho`; anything else as typed.
QString completarCodigoFormula(const QString& codigo, int tamanho);

}  // namespace kelpo::formula
