#include "core/dictionary/View.h"
#include "core/schema/EstruturaTorvik.h"
#include "core/schema/modules/DeclaracaoEmOrdem.h"
#include "core/schema/modules/EstruturaModulos.h"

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

}  // namespace

void montarEstruturaMedicina(TEstruturaTorvik& estrutura) {
  TDatabase& db = estrutura.Estrutura();
  const TModuloDoPasso modulo(db, QStringLiteral("SMT"));
  // The doctors' view right after the professionals.
  const auto medicos = [&db](const TabelaDecl& d) {
    if (qstrcmp(d.nome, "smt_profissionais") == 0) montarMedicos(db);
  };
  declararEmOrdem(db, kTabelasMedicinaCadastros, kTabelasMedicinaCadastrosAdicoes, medicos);
  declararEmOrdem(db, kTabelasMedicinaProgramas);
  declararEmOrdem(db, kTabelasMedicinaAcidentesAmbientes);
  declararEmOrdem(db, kTabelasMedicinaEpi);
  declararEmOrdem(db, kTabelasMedicinaExames);
  declararEmOrdem(db, kTabelasMedicinaControles);
  declararEmOrdem(db, kTabelasMedicinaVacinas, kTabelasMedicinaVacinasAdicoes);
}

}  // namespace kelpo::core
