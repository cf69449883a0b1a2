// The shared walk of the pick lists: a code table is constant data, one row
// per allowed value, and a provider appends one entry per row, its text in
// the list's form and its object a TItem with the stored code and the plain
// description.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>
#include <functional>
#include <span>

namespace kelpo::ui {

struct LinhaCodigo {
  const char* codigo;
  const char* nome;
};

enum class FormaTexto {
  Nome,             // the description
  CodigoNome,       // code " - " description
  CodigoHifenNome,  // code "-" description; the description alone for an empty code
  PrimeiraNome,     // the first row's description alone, then code " - " description
  CodigoOuVazio,    // code " - " description; empty text for an empty code
  CodigoNomeAmbos,  // code " - " description as text and as the item's name
};

// The text of row `posicao` of a table in form `forma`.
QString textoLinha(const LinhaCodigo& linha, FormaTexto forma, int posicao = 1);

// Appends the entry: `texto` with a TItem(codigo, nome).
void adicionarItem(rtl::TStringList& items, const QString& texto, const QString& codigo, const QString& nome);

// Appends every row, or the rows `aceita` keeps, in table order.
void adicionarLinhas(rtl::TStringList& items, std::span<const LinhaCodigo> tabela, FormaTexto forma,
                     const std::function<bool(const QString& codigo)>& aceita = {});

// Leading entries: an empty TItem with an empty text; "Nenhum"; "Todos"
// (empty code and name); "- Todas -" without object.
void adicionarBranco(rtl::TStringList& items);
void adicionarNenhum(rtl::TStringList& items);
void adicionarTodos(rtl::TStringList& items);
void adicionarTodasSemObjeto(rtl::TStringList& items);

}  // namespace kelpo::ui
