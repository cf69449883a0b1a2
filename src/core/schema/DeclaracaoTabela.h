// Table declarations kept as data: one record per table, in declaration
// order, transcribed by tools/gen_schema_tables.py; construirTabela turns a
// record into a dictionary table.
#pragma once

#include "core/dictionary/Database.h"

#include <memory>
#include <span>

namespace kelpo::core::schema {

struct ColunaDecl {
  const char* nome;
  TTipo tipo;
  int tamanho;   // -1: declared without size
  int precisao;  // -1: declared without precision
  TNulo nulo;
  const char* valorDefault;  // "@autenticacaoPropria": the own-login code
  const char* check;
  const char* put;
  const char* titulo;  // null: no separate title
  const char* descricao;
  bool adicional;
};

struct FkDecl {
  const char* campos;  // comma-separated names
  const char* tabela;
  const char* referencias;
  TFK onDelete;
  TFK onUpdate;
  bool makeIndex;
};

struct IndexDecl {
  const char* campos;
  const char* nome;
  bool unico;
  bool constraint;
  bool excluir;  // an index the synchroniser drops
};

struct TabelaDecl {
  const char* nome;
  const char* descricao;
  const char* log;  // null: log off
  bool temporaria;
  const char* modulo;  // "@geral", a module code, or null
  std::span<const ColunaDecl> colunas;
  const char* primaryKey;  // null: none declared
  std::span<const FkDecl> fks;
  std::span<const IndexDecl> indices;
  const char* identificador;
  const char* copiaDe;  // columns cloned from this table
};

// A load, evaluation or survey table: the columns of its source, then added
// columns; declared only when every table it needs is declared.
struct DerivadaDecl {
  const char* nome;
  const char* descricao;
  const char* modulo;  // null: the current module
  const char* log;     // null: log off
  const char* quando;  // comma-separated tables that must be declared
  const char* origem;  // null: own columns (a declaration of the same name)
  const char* exceto;
  const char* adicionados;
  bool todosNulos;
  std::span<const FkDecl> fks;
};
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
// The foreign keys of `d` named in `quais` (by their referring columns).
void adicionarForeignKeys(const TabelaDecl& d, TTabela& t, TDatabase& db, const QStringList& quais);

}  // namespace kelpo::core::schema
