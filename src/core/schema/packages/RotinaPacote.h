// One routine of a package, written whole as PL/pgSQL text: its parameter
// list, its result, its declarations and its body. Procedures of the
// packages are functions returning void, so triggers and queries reach them
// with `perform` and `select`; none commits, every one runs in its caller's
// transaction.
#pragma once

#include "core/base/ModeloTexto.h"
#include "core/dictionary/Package.h"

#include <QString>

namespace kelpo::core::pacotes {

struct TRotina {
  const char* nome;
  const char16_t* parametros;  // empty: none
  const char16_t* retorno;     // "void" for a procedure
  const char16_t* variaveis;   // declarations; empty: none
  const char16_t* corpo;
  TPackageMethodVisibility visibilidade = vPublic;
};

// Adds the routine to the package, its body filled with `valores`.
void adicionar(TPackage& pacote, const TRotina& rotina, const TValoresModelo& valores = {});

}  // namespace kelpo::core::pacotes
