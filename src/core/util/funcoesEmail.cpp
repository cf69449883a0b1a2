#include "core/util/funcoesEmail.h"

#include "core/base/Ganchos.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/uExceptions.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace kelpo::core {
namespace {

const QString kCodigoLivre = QStringLiteral(
    "(select lpad((coalesce(min(t1.codigo::int), 0) + 1)::text, 4, '0') codigoLivre from modelo_emails t1 "
    "left join modelo_emails t2 on t1.codigo::int = t2.codigo::int - 1 where t2.codigo is null)");

}  // namespace

TFragmentoSql getInsertModeloEmailSistema(const QString& nomeModelo, const QString& assunto,
                                          const QString& msgPadrao, const QString& codigoSistema,
                                          const QString& rotina) {
  return {QStringLiteral(
              "insert into modelo_emails (codigo, nome, assunto, texto, codigoSistema, rotina ) values (") +
              kCodigoLivre + QStringLiteral(", :nome, :assunto, :texto, :codigoSistema, :rotina )"),
          {{QStringLiteral("nome"), nomeModelo},
           {QStringLiteral("assunto"), assunto},
           {QStringLiteral("texto"), msgPadrao},
           {QStringLiteral("codigoSistema"), codigoSistema},
           {QStringLiteral("rotina"), rotina}}};
}

void inserirModeloEmailSistema(const QString& titulo, const QString& codigoSistema, const QString& rotina,
                               const QString& assunto, const QString& texto, db::DataSet* consulta) {
  bool existe = false;
  if (consulta) {
    existe = consulta->Locate(QStringLiteral("codigoSistema"), codigoSistema);
  } else {
    TQueryBuilder b(QStringLiteral("modelo_emails"), QStringLiteral("m"), true);
    b.setFields(QStringLiteral("m.codigo"));
    b.addWhere(QStringLiteral("m.codigoSistema = :codigo"));
    b.setParameter(0, codigoSistema);
    existe = !b.CreateQuery()->IsEmpty();
  }
  if (existe) return;
  const TFragmentoSql insercao = getInsertModeloEmailSistema(titulo, assunto, texto, codigoSistema, rotina);
  getConnection().Execute(insercao.texto, insercao.valores);
}

bool ConfiguracaoSMTPValida() {
  TQueryBuilder b(QStringLiteral("configuracoes"), QStringLiteral("c"), true);
  b.setFields(QStringLiteral("c.SMTP_servidor, c.SMTP_porta, c.email_remetente"));
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return false;
  for (int i = 0; i < 3; ++i)
    if (q->Fields(i).AsString().isEmpty()) return false;
  return true;
}

QString getSenhaAutomaticaColaborador(db::DataSet& dataSet) {
  if (!programasI || !programasI->temModuloAtivo(QStringLiteral("GPE"))) return {};
  TQueryBuilder b(QStringLiteral("portal_configuracao"), QStringLiteral("p"), true);
  b.setFields(QStringLiteral("f.formula"));
  b.addLeftJoin(QStringLiteral("formulas"), QStringLiteral("f"),
                QStringLiteral("f.codigo = p.codformulasenha"));
  auto q = b.CreateQuery();
  if (q->IsEmpty() || q->Fields(0).IsNull()) return {};
  const auto gancho = ganchos().obter<TGanchoFormulaSenhaPortal>();
  if (!gancho || !gancho->avaliar)
    throw EKelpoException(QStringLiteral("A linguagem de fórmulas não está disponível."));
  return gancho->avaliar(q->Fields(0).AsString() + QLatin1Char('\r'), dataSet);
}

}  // namespace kelpo::core
