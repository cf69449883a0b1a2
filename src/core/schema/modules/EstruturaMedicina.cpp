#include "core/dictionary/View.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoModulos.h"
#include "core/schema/modules/EstruturaModulos.h"
#include "core/schema/payroll/EstruturaFolha.h"

namespace kelpo::core {

using namespace schema;

namespace {

// The professionals whose function performs exams and who are active.
void montarMedicos(TDatabase& db) {
  TTabela* profissionais = db.getTabela(QStringLiteral("smt_profissionais"));
  auto v = std::make_unique<TView>(QStringLiteral("smt_medicos_v"), QStringLiteral("Tabela médicos SMT"),
                                   profissionais, QStringLiteral("s"));
  TTabela* pessoas = db.getTabela(QStringLiteral("pessoas"));
  v->addLeftJoin(pessoas, QStringLiteral("p"), QStringLiteral("p.id=s.idPessoa"));
  v->addLeftJoin(db.getTabela(QStringLiteral("smt_funcoes")), QStringLiteral("f"),
                 QStringLiteral("f.id=s.idFuncaoSmt"));
  v->addFields(pessoas);
  v->addFields(profissionais,
               {QStringLiteral("idPessoa"), QStringLiteral("situacao"), QStringLiteral("idFuncaoSmt"),
                QStringLiteral("especialidade"), QStringLiteral("agenda_horainicial"),
                QStringLiteral("agenda_horafinal"), QStringLiteral("agenda_interv_horainicial"),
                QStringLiteral("agenda_interv_horafinal")});
  v->addWhere(QStringLiteral("f.marcacaoExame = '1' and s.situacao='A'"));
  db.addView(std::move(v));
}

// The tables of `lista` in order; what the step adds to tables of other
// steps goes in right after the table it follows.
void declarar(TDatabase& db, std::span<const TabelaDecl> lista, std::span<const AdicaoDecl> adicoes = {}) {
  for (const TabelaDecl& d : lista) {
    db.addTabela(construirTabela(d, db));
    if (qstrcmp(d.nome, "smt_profissionais") == 0) montarMedicos(db);
    for (const AdicaoDecl& a : adicoes)
      if (qstrcmp(a.apos, d.nome) == 0) adicionar(db, a);
  }
}

}  // namespace

void montarEstruturaMedicina(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const int anterior = db.posicaoModulo();
  db.addModulo(QStringLiteral("SMT"));
  declarar(db, kTabelasMedicinaCadastros, kTabelasMedicinaCadastrosAdicoes);
  declarar(db, kTabelasMedicinaProgramas);
  declarar(db, kTabelasMedicinaAcidentesAmbientes);
  declarar(db, kTabelasMedicinaEpi);
  declarar(db, kTabelasMedicinaExames);
  declarar(db, kTabelasMedicinaControles);
  declarar(db, kTabelasMedicinaVacinas, kTabelasMedicinaVacinasAdicoes);
  if (anterior >= 0) db.setPosicaoModulo(db.tabelasModulos().at(anterior).NomeModulo);
}

}  // namespace kelpo::core
