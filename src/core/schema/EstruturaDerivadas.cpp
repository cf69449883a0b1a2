// Tables derived from tables declared earlier: load, evaluation and survey
// copies, historical copies, auxiliary person tables and temporary tables.
#include "core/base/CodigosSistema.h"
#include "core/dictionary/DictionaryError.h"
#include "core/history/uTabelasHistoricas.h"
#include "core/schema/DeclaracaoTabela.h"
#include "core/schema/EstruturaTorvik.h"

namespace kelpo::core {

using namespace schema;

namespace {

QString texto(const char* s) {
  return s ? QString::fromUtf8(s) : QString();
}

QStringList nomes(const char* lista) {
  return texto(lista).split(',', Qt::SkipEmptyParts);
}

bool todasDeclaradas(const TDatabase& db, const char* lista) {
  for (const QString& n : nomes(lista))
    if (!db.getTabela(n)) return false;
  return true;
}

void clonarColunas(const TTabela& origem, TTabela& destino, const QString& exceto, bool historico) {
  for (TCampo* c : origem.getCampos())
    if (exceto.isEmpty() || c->getNome(true) != exceto.toLower())
      destino.addCampo(c->clone(), false, historico);
}

}  // namespace

void TEstruturaTorvik::montarPosEstrutura() {
  TDatabase& db = Estrutura();
  const TabelaDecl& extras = declaracaoObrigatoria(kTabelasCarga, "@carga_colunas");
  for (const DerivadaDecl& d : kTabelasCargaAvaliacao) {
    if (!todasDeclaradas(db, d.quando)) continue;
    if (d.modulo) db.setPosicaoModulo(qstrcmp(d.modulo, "@geral") == 0 ? MODULO_GERAL : texto(d.modulo));
    if (!d.origem) {
      db.addTabela(construirTabela(declaracaoObrigatoria(kTabelasCarga, d.nome), db));
      continue;
    }
    auto t = std::make_unique<TTabela>(texto(d.nome), texto(d.descricao));
    clonarColunas(*db.getTabela(texto(d.origem)), *t, texto(d.exceto), false);
    for (const QString& n : nomes(d.adicionados)) {
      for (const ColunaDecl& c : extras.colunas) {
        if (n != QLatin1String(c.nome)) continue;
        auto campo = construirCampo(c);
        if (n == QLatin1String("codigo") && t->getNome() == QLatin1String("carga_calculado"))
          campo->setDescricao(QStringLiteral("Código da Pessoa"));
        t->addCampo(std::move(campo));
      }
    }
    if (d.todosNulos) putFieldNull(*t);
    for (const FkDecl& fk : d.fks)
      t->addForeignKey(nomes(fk.campos), db.getTabela(texto(fk.tabela)), nomes(fk.referencias), fk.onDelete,
                       fk.onUpdate, fk.makeIndex);
    if (t->getNome() == QLatin1String("aval_perguntas"))
      t->addIndex({QStringLiteral("idAvaliado")}, tcNotUnique, QStringLiteral("idAvaliadoaval_perguntas"),
                  false);
    if (d.log)
      t->setTriggerLog(texto(d.log));
    else
      t->enableLog(false);
    db.addTabela(std::move(t));
  }
}

void TEstruturaTorvik::MontarParametrosIntegracaoFinanceira() {
  Estrutura().addTabela(
      construirTabela(declaracaoObrigatoria(kTabelasCarga, "fp_fin_parametros"), Estrutura()));
}

void TEstruturaTorvik::montarTabelasHistoricas() {
  TDatabase& db = Estrutura();
  const TabelaDecl& hist = declaracaoObrigatoria(kTabelasDerivadas, "hist_configuracoes");
  // A copy for each register of the catalogue that a step declared.
  for (const TTabelaHistorica& e : dbHistorico().tabelas) {
    TTabela* origem = db.getTabela(e.tabelaOriginal);
    if (!origem) continue;
    auto t = std::make_unique<TTabela>(e.tabelaHistorica, QStringLiteral("Histórico de ") + e.tabelaOriginal);
    clonarColunas(*origem, *t, {}, true);
    t->addCampo(
        std::make_unique<TCampo>(QStringLiteral("hist_ano"), QStringLiteral("Ano"), tcInt, tcNotNull));
    t->addCampo(
        std::make_unique<TCampo>(QStringLiteral("hist_mes"), QStringLiteral("Mês"), tcInt, tcNotNull));
    t->addCampo(std::make_unique<TCampo>(QStringLiteral("hist_processo"), QStringLiteral("Processo"),
                                         tcVarchar, 5, tcNotNull));
    QStringList chave{QStringLiteral("hist_ano"), QStringLiteral("hist_mes"),
                      QStringLiteral("hist_processo")};
    if (origem->getPrimaryKey().empty()) {
      chave << QStringLiteral("id");
    } else {
      for (TCampo* c : origem->getPrimaryKey()) chave << c->getNome();
    }
    t->setPrimaryKeyTabelaHistorica(chave);
    t->enableLog(false);
    db.addTabela(std::move(t));
  }
  db.addTabela(construirTabela(hist, db));
}

void TEstruturaTorvik::montarEstruturaAuxiliarPessoas() {
  TDatabase& db = Estrutura();
  if (!db.getTabela(QStringLiteral("pessoas"))) return;
  const TabelaDecl& grupoA = declaracaoObrigatoria(kTabelasDerivadas, "@grupo_a");
  const TabelaDecl& grupoB = declaracaoObrigatoria(kTabelasDerivadas, "@grupo_b");
  for (const TabelaDecl& d : kTabelasDerivadas) {
    const QString nome = texto(d.nome);
    const bool vinculo = nome.endsWith(QLatin1String("_vinc"));
    const bool semVinculo =
        nome.endsWith(QLatin1String("_sv")) && nome.startsWith(QLatin1String("pessoas_c"));
    if (!vinculo && !semVinculo) continue;
    auto t = std::make_unique<TTabela>(nome, texto(d.descricao));
    ClonarTabela(QStringLiteral("pessoas"), *t);
    for (const ColunaDecl& c : (vinculo ? grupoA : grupoB).colunas) t->addCampo(construirCampo(c));
    if (d.log)
      t->setTriggerLog(texto(d.log));
    else
      t->enableLog(false);
    db.addTabela(std::move(t));
  }
  if (!db.getTabela(QStringLiteral("pessoas_dependentes"))) return;
  for (const TabelaDecl& d : kTabelasDerivadas) {
    const QString nome = texto(d.nome);
    if (!nome.startsWith(QLatin1String("pessoas_dependentes_"))) continue;
    auto t = std::make_unique<TTabela>(nome, texto(d.descricao));
    ClonarTabela(QStringLiteral("pessoas_dependentes"), *t);
    t->setTriggerLog(texto(d.log));
    db.addTabela(std::move(t));
  }
}

void TEstruturaTorvik::montarTabelasTemporarias() {
  TDatabase& db = Estrutura();
  for (const TabelaDecl& d : kTabelasDerivadas) {
    if (!d.temporaria) continue;
    const QString nome = texto(d.nome);
    if (d.colunas.empty()) {
      // A temporary copy of a table declared by another step, once it exists.
      const QString origem = nome.left(nome.size() - 4);
      if (!db.getTabela(origem)) continue;
      auto t = std::make_unique<TTabela>(nome, texto(d.descricao), true);
      ClonarTabela(origem, *t);
      t->enableLog(false);
      db.addTabela(std::move(t));
      continue;
    }
    db.addTabela(construirTabela(d, db));
  }
}

}  // namespace kelpo::core
