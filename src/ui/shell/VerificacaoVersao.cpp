#include "ui/shell/VerificacaoVersao.h"

#include "core/base/Contexto.h"
#include "core/base/uControleVersao.h"
#include "platform/db/Connection.h"

namespace kelpo::ui::shell {

bool isBancoVersaoMaior(const QString& versaoBanco, const QString& versaoPrograma) {
  const core::TRecVersao b = core::getVersao(core::getVersionOnlyNumber(versaoBanco.trimmed()));
  const core::TRecVersao p = core::getVersao(core::getVersionOnlyNumber(versaoPrograma.trimmed()));
  const auto tres = [](const core::TRecVersao& v) { return std::tuple(v.versao, v.release, v.patch); };
  if (tres(p) != tres(b)) return tres(p) < tres(b);
  return (p.build > 0 && b.build == 0) || p.build < b.build;
}

bool iniciaFilaEmail(int tipoBanco, const QString& versaoBanco) {
  if (tipoBanco != 1) return false;
  const core::TRecVersao v = core::getVersao(core::getVersionOnlyNumber(versaoBanco.trimmed()));
  return !core::versaoMenorQue(v, 5, 1, 1, 0);
}

namespace {

const rtl::Variant* coluna(const db::ResultSet& r, const char* nome) {
  for (size_t i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return &r.rows.front()[i];
  return nullptr;
}

bool alterouSchema(const db::ResultSet& r, const std::function<rtl::TDateTime()>& dataSchema) {
  const rtl::Variant* data = coluna(r, "data_schema");
  if (!data) return true;
  if (data->isNull() || data->toDateTime().dayNumber() <= 0) return false;
  const rtl::TDateTime atual = dataSchema ? dataSchema() : rtl::TDateTime();
  if (atual.dayNumber() <= 0) {
    core::mostrarMensagem(QStringLiteral("Erro ao recuperar data do schema do banco de dados!"),
                          QStringLiteral("Erro"));
    return false;
  }
  return atual != data->toDateTime();
}

}  // namespace

TVerificacaoVersao verificarVersaoCompleta(db::Connection& conexao, const QString& versaoPrograma,
                                           int modulosCheckSum,
                                           const std::function<rtl::TDateTime()>& dataSchema) {
  TVerificacaoVersao v;
  const db::ResultSet r = conexao.Query(QStringLiteral("select * from bancodados limit 1"));
  if (r.rows.empty()) return v;
  const QString versao = coluna(r, "versao") ? coluna(r, "versao")->toString().trimmed() : QString();
  const rtl::Variant* check = coluna(r, "modulosCheck");
  const bool novosModulos = check && check->toInt64() < modulosCheckSum;

  if (modulosCheckSum > 0 && novosModulos) {
    core::mostrarMensagem(
        QStringLiteral("Novos módulos foram ativados, devido a isto será necessário realizar uma "
                       "atualização na estrutura de dados."),
        QStringLiteral("Informação"));
    v.atualizarEstruturas = true;
  } else if (versao != versaoPrograma) {
    if (isBancoVersaoMaior(versao, versaoPrograma)) {
      core::mostrarMensagem(
          QStringLiteral("Existe uma estação de trabalho com a versão do Kelpo %1, inferior a "
                         "versão instalada. É importante atualizá-la.")
              .arg(versaoPrograma),
          QStringLiteral("Atenção"));
    } else if (core::perguntar(
                   QStringLiteral("Versão do banco de dados diferente da requerida pelo aplicativo.\n\n"
                                  "Deseja ir para tela de atualização de estrutura?"),
                   QStringLiteral("Confirmação"), core::TResposta::Nao) == core::TResposta::Sim) {
      v.atualizarEstruturas = true;
    }
  } else if (alterouSchema(r, dataSchema)) {
    core::mostrarMensagem(QStringLiteral("O esquema de dados foi recriado, devido a isto será necessário uma "
                                         "atualização na estrutura de dados"),
                          QStringLiteral("Informação"));
    v.atualizarEstruturas = true;
  }

  const rtl::Variant* minima = coluna(r, "versaoCriptografado");
  const QString versaoMinima = minima ? minima->toString().trimmed() : QString();
  if (!versaoMinima.isEmpty() && isBancoVersaoMaior(versaoMinima, versaoPrograma)) {
    core::mostrarMensagem(
        QStringLiteral("Não é possível acessar com versão inferior a %1.").arg(versaoMinima),
        QStringLiteral("Atenção"));
    v.terminar = true;
  }
  return v;
}

QString avisoVersaoBetaRC(const QString& versao) {
  if (versao.contains(u"Build"))
    return QStringLiteral(
        "Esta é uma versão com ajustes para antecipar necessidades solicitadas.\r\rQualquer dúvida entre em "
        "contato com o nosso atendimento.");
  if (versao.contains(u"Beta") || versao.contains(u"RC"))
    return QStringLiteral(
        "Esta é uma versão para testes, compilada com parte das tarefas do próximo Release.");
  return {};
}

}  // namespace kelpo::ui::shell
