#include "core/schema/payroll/EstruturaFolha.h"

#include "core/base/uExceptions.h"
#include "core/db/uConnection.h"
#include "core/dictionary/DictionaryError.h"
#include "core/dictionary/View.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/ObjetosIntegracao.h"
#include "core/schema/payroll/DeclaracaoFolha.h"

namespace kelpo::core {

using namespace schema;

namespace {

QString texto(const char* s) {
  return QString::fromUtf8(s);
}

}  // namespace

void adicionar(TDatabase& db, const AdicaoDecl& a) {
  TTabela* t = db.getTabela(texto(a.tabela));
  if (!t) throw EDictionaryError(QStringLiteral("Tabela \"%1\" ainda não declarada.").arg(texto(a.tabela)));
  for (const ColunaDecl& c : a.colunas) t->addCampo(construirCampo(c));
  QStringList campos;
  for (const FkDecl& fk : a.fks) campos << texto(fk.campos);
  adicionarForeignKeys(TabelaDecl{.fks = a.fks}, *t, db, campos);
  for (const IndexDecl& i : a.indices)
    t->addIndex(texto(i.campos).split(','), i.unico ? tcUnique : tcNotUnique, texto(i.nome), i.constraint);
}

namespace {

// Both copies hold every column of the calculated results, so a row found
// in both shows once.
void montarFichaFinanceira(TDatabase& db) {
  TTabela* calculado = db.getTabela(QStringLiteral("fp_calculado"));
  auto v = std::make_unique<TView>(QStringLiteral("fp_fichafinanceira_v"),
                                   QStringLiteral("Colaboradores - Ficha financeira (view)"), calculado,
                                   QStringLiteral("f"));
  v->addFields(calculado);
  v->addUnion(db.getTabela(QStringLiteral("fp_calculado_transferido")), QStringLiteral("t"));
  db.addView(std::move(v));
}

class Declarador {
 public:
  explicit Declarador(TEstruturaTorvik& estrutura) : estrutura_(estrutura), db_(estrutura.Estrutura()) {}

  // The tables of `lista` in order, but `exceto`; what the step adds to
  // other tables or declares besides goes in right after the table it follows.
  void declarar(std::span<const TabelaDecl> lista, std::span<const AdicaoDecl> adicoes = {},
                const char* exceto = nullptr) {
    for (const TabelaDecl& d : lista) {
      if (exceto && qstrcmp(d.nome, exceto) == 0) continue;
      db_.addTabela(construirTabela(d, db_));
      for (const AdicaoDecl& a : adicoes)
        if (qstrcmp(a.apos, d.nome) == 0) adicionar(db_, a);
      if (qstrcmp(d.nome, "fp_cus_parametros") == 0) estrutura_.MontarParametrosIntegracaoFinanceira();
      if (qstrcmp(d.nome, "fp_calculado_transferido") == 0) montarFichaFinanceira(db_);
    }
  }

 private:
  TEstruturaTorvik& estrutura_;
  TDatabase& db_;
};

// The thread's connection when one is open; the build before login has none.
db::Connection* conexaoAberta() {
  try {
    return &getConnection();
  } catch (const EConnectionException&) {
    return nullptr;
  }
}

void montarIntegracoes(TEstruturaTorvik& estrutura) {
  // The web API declares no partner object.
  if (estrutura.variante() != TVarianteEstrutura::Torvik) return;
  db::Connection* conexao = conexaoAberta();
  if (!conexao) return;
  TDatabase& db = estrutura.Estrutura();
  montarEstruturaImportacao(db, *conexao);
  montarEstruturaImportacaoRFM(db, *conexao);
  MontarEstruturaImportacaoS3(db, *conexao);
  MontarEstruturaImportacaoFortes(db, *conexao);
}

}  // namespace

void montarEstruturaFolha(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const int anterior = db.posicaoModulo();
  db.addModulo(QStringLiteral("FP"));
  Declarador d(estrutura);

  d.declarar(kTabelasFolhaEventos, kTabelasFolhaEventosAdicoes);
  d.declarar(kTabelasFolhaGruposProcessos, kTabelasFolhaGruposProcessosAdicoes);
  d.declarar(kTabelasFolhaPensionistasParametros, kTabelasFolhaPensionistasParametrosAdicoes);
  d.declarar(kTabelasFolhaLancamentos);
  d.declarar(kTabelasFolhaFerias);
  d.declarar(kTabelasFolhaRescisoes);
  d.declarar(kTabelasFolhaAcumulados);

  d.declarar(kTabelasFolhaDiferencas);
  d.declarar(kTabelasFolhaCalculado);
  d.declarar(kTabelasFolhaParametrosGerais);
  d.declarar(kTabelasFolhaQualificacao, kTabelasFolhaQualificacaoAdicoes);

  montarIntegracoes(estrutura);

  d.declarar(kTabelasFolhaRepassesSefip);
  d.declarar(kTabelasFolhaPagamentoBancario);
  d.declarar(kTabelasFolhaGrrfComposicao);
  d.declarar(kTabelasFolhaGuiasEmprestimos);
  d.declarar(kTabelasFolhaRecibosIntegracao);

  d.declarar(kTabelasFolhaColaborador, kTabelasFolhaColaboradorAdicoes);
  d.declarar(kTabelasFolhaSiope, {}, "outras_entidades");
  d.declarar(kTabelasFolhaProcessosTrabalhistas);

  // Always the module's last table.
  d.declarar(std::span(&declaracaoObrigatoria(kTabelasFolhaSiope, "outras_entidades"), 1));

  // What later steps declare (history copies, load tables) is not payroll's.
  if (anterior >= 0) db.setPosicaoModulo(db.tabelasModulos().at(anterior).NomeModulo);
}

}  // namespace kelpo::core
