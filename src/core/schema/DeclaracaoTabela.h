// Table declarations kept as data: one record per table, in declaration
// order, written as designated initialisers and edited by hand;
// construirTabela turns a record into a dictionary table.
#pragma once

#include "core/dictionary/Database.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace kelpo::core::schema {

// Members left out of a declaration take these defaults, so a declaration
// names only what sets its column, key or table apart.
struct ColunaDecl {
  const char* nome = nullptr;
  TTipo tipo{};       // always given
  int tamanho = -1;   // -1: declared without size
  int precisao = -1;  // -1: declared without precision
  TNulo nulo = tcNull;
  const char* valorDefault = nullptr;  // "@autenticacaoPropria": the own-login code
  const char* check = nullptr;
  const char* put = nullptr;
  const char* titulo = nullptr;  // null: no separate title
  const char* descricao = "";
  bool adicional = false;
  TXMLElemento no = tcElemento;  // the XML node an eSocial staging column stands for
  const char* pai = nullptr;     // the column of the enclosing XML node
};

struct FkDecl {
  const char* campos = nullptr;  // comma-separated names
  const char* tabela = nullptr;
  const char* referencias = nullptr;
  TFK onDelete = tfRestrict;
  TFK onUpdate = tfRestrict;
  bool makeIndex = true;
};

struct IndexDecl {
  const char* campos = nullptr;
  const char* nome = "";
  bool unico = false;
  bool constraint = false;
  bool excluir = false;  // an index the synchroniser drops
};

// The bookkeeping columns an eSocial staging table begins with: declared
// inline by the table (a 2.5.00 master, or a detail table with or without
// its key column), or the master or detail set filled from `origem`.
enum TControleESocial {
  ccNenhum,
  ccInlineMestre,
  ccInlineDetalhe,
  ccInlineDetalheChave,
  ccMestre,
  ccDetalhe
};

struct TabelaDecl {
  const char* nome = nullptr;
  const char* descricao = "";
  const char* log = nullptr;  // null: log off
  bool temporaria = false;
  const char* modulo = nullptr;  // "@geral", a module code, or null
  std::span<const ColunaDecl> colunas{};
  const char* primaryKey = nullptr;  // null: none declared
  std::span<const FkDecl> fks{};
  std::span<const IndexDecl> indices{};
  const char* identificador = nullptr;
  const char* copiaDe = nullptr;  // columns cloned from this table
  TControleESocial controle = ccNenhum;
  const char* origem = nullptr;     // the program table a control set names
  const char* sequencia = nullptr;  // null: the sequence is named from the table
};

// A load, evaluation or survey table: the columns of its source, then added
// columns; declared only when every table it needs is declared.
struct DerivadaDecl {
  const char* nome = nullptr;
  const char* descricao = "";
  const char* modulo = nullptr;  // null: the current module
  const char* log = nullptr;     // null: log off
  const char* quando = nullptr;  // comma-separated tables that must be declared
  const char* origem = nullptr;  // null: own columns (a declaration of the same name)
  const char* exceto = nullptr;
  const char* adicionados = "";
  bool todosNulos = false;
  std::span<const FkDecl> fks{};
};

// A table's columns as one array: runs of its own columns and named groups
// (ColunasComuns.h), in the table's order.
template <std::size_t... N>
constexpr std::array<ColunaDecl, (N + ...)> colunas(const ColunaDecl (&... partes)[N]) {
  std::array<ColunaDecl, (N + ...)> todas{};
  auto fim = todas.begin();
  ((fim = std::copy(partes, partes + N, fim)), ...);
  return todas;
}

extern const std::span<const DerivadaDecl> kTabelasCargaAvaliacao;

extern const std::span<const TabelaDecl> kTabelasDerivadas;
extern const std::span<const TabelaDecl> kTabelasCarga;
extern const std::span<const TabelaDecl> kTabelasConfiguracao;
extern const std::span<const TabelaDecl> kTabelasLegais;
extern const std::span<const TabelaDecl> kTabelasUsuarios;
extern const std::span<const TabelaDecl> kTabelasFiltros;
extern const std::span<const TabelaDecl> kTabelasFormulasLayouts;
extern const std::span<const TabelaDecl> kTabelasReferencia;
extern const std::span<const TabelaDecl> kTabelasCargosDepartamentos;
extern const std::span<const TabelaDecl> kTabelasControleESocial;
extern const std::span<const TabelaDecl> kTabelasSalarios;
extern const std::span<const TabelaDecl> kTabelasRespostasEmails;
extern const std::span<const TabelaDecl> kTabelaPessoas;
extern const std::span<const TabelaDecl> kTabelasProcessosBeneficiarios;
extern const std::span<const TabelaDecl> kTabelasRegistrosGerais;
extern const std::span<const TabelaDecl> kTabelasHierarquias;
extern const std::span<const TabelaDecl> kTabelasUnidadesNegocio;
extern const std::span<const TabelaDecl> kTabelasLotacoes;
extern const std::span<const TabelaDecl> kTabelasPerfilPessoas;
extern const std::span<const TabelaDecl> kTabelasAuditoria;
extern const std::span<const TabelaDecl> kTabelasEstabelecimentos;
extern const std::span<const TabelaDecl> kTabelasContratos;
extern const std::span<const TabelaDecl> kTabelasFeriasMovimentacoes;
extern const std::span<const TabelaDecl> kTabelasAtestados;
extern const std::span<const TabelaDecl> kTabelasCompetenciasRelatorios;
extern const std::span<const TabelaDecl> kTabelasEscalas;
extern const std::span<const TabelaDecl> kTabelasPaineis;
extern const std::span<const TabelaDecl> kTabelasValeTransportePlanoContas;
extern const std::span<const TabelaDecl> kTabelasQuestionarios;

// The record of that name (exact) in one of the lists, or null.
const TabelaDecl* declaracao(std::span<const TabelaDecl> lista, const char* nome);
const TabelaDecl& declaracaoObrigatoria(std::span<const TabelaDecl> lista, const char* nome);

std::unique_ptr<TCampo> construirCampo(const ColunaDecl& c);

// Columns, key, foreign keys (skipping those listed in `fksAdiadas`, which
// the builder adds later), indexes, identifier and log setting. Foreign keys
// reach their tables through `db`. Columns are cloned from `copiaDe` first.
std::unique_ptr<TTabela> construirTabela(const TabelaDecl& d, TDatabase& db,
                                         const QStringList& fksAdiadas = {});
// What construirTabela does after creating the table and cloning `copiaDe`:
// for tables whose first columns come from elsewhere.
void completarTabela(const TabelaDecl& d, TTabela& t, TDatabase& db, const QStringList& fksAdiadas = {});
// The foreign keys of `d` named in `quais` (by their referring columns).
void adicionarForeignKeys(const TabelaDecl& d, TTabela& t, TDatabase& db, const QStringList& quais);

}  // namespace kelpo::core::schema
