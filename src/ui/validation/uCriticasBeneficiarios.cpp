#include "ui/validation/uCriticasBeneficiarios.h"

#include "core/util/Util.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"
#include "ui/validation/uCriticasApoio.h"

#include <cmath>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

int dia(rtl::TDateTime d) {
  return int(std::trunc(d.dayNumber()));
}

}  // namespace

bool TCriticasBeneficiarios::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasBeneficiarios::DoValidacoesCadastro() {
  TCriticasRemunerado::DoValidacoesCadastro();
  DoValidarBeneficiario();
  DoValidarEstabelecimento();
}

void TCriticasBeneficiarios::DoValidarBeneficiario() {
  if (GetField(QStringLiteral("idCargaHoraria")).AsString() == u"0")
    AddErro(QStringLiteral("idCargaHoraria"), s("Carga horária não informada"), "118");
  struct Regra {
    const char *campo, *codigo, *mensagem;
  };
  for (const Regra& r :
       {Regra{"pub_paridade", "515", "A Paridade não foi informada"},
        Regra{"tpBeneficio", "601", "Tipo de benefício não informado"},
        Regra{"pub_tpPlanoSegregacao", "602", "Tipo de plano de segregação não informado"},
        Regra{"indSitBenef", "603", "Situação do benefício no órgão declarante não informado"}})
    if (Direto(s(r.campo)).isEmpty()) AddErro(s(r.campo), s(r.mensagem), s(r.codigo));
  const QString situacao = Direto(QStringLiteral("sitHomolog"));
  if (dia(DataDireta(QStringLiteral("pub_dataaposentadoria"))) >= dia(rtl::EncodeDate(2025, 11, 24)) &&
      situacao.isEmpty())
    AddAdvertencia(QStringLiteral("sitHomolog"),
                   s("Situação da Homologação pelo Tribunal de Contas não informada"), "604");
  if (situacao == u"1" && Direto(QStringLiteral("dtHomolog")).isEmpty())
    AddErro(QStringLiteral("dtHomolog"), s("Data da Homologação pelo Tribunal de Contas não informada"),
            "605");
}

void TCriticasBeneficiarios::DoValidarEstabelecimento() {
  const QString campo = QStringLiteral("idEstabelecimento");
  GetField(campo);
  const double id = GetNumero(campo);
  if (IsCampoObrigatorio(campo) || id > 0) {
    if (!registroDaHierarquia(QStringLiteral("estabelecimentos"), int64_t(id),
                              GetTexto(QStringLiteral("codHierarquia"))))
      AddErro(campo, s("O estabelecimento informado não faz parte da hierarquia definida"), "198");
  } else {
    AddErro(campo, s("Estabelecimento do colaborador não informado"), "196");
  }
}

void TCriticasPensionista::DoValidacoesCadastro() {
  TCriticasBeneficiarios::DoValidacoesCadastro();
  doValidarDadosPensao();
}

void TCriticasPensionista::doValidarDadosPensao() {
  rtl::TDateTime faseamento;
  try {
    faseamento = getDataFaseamento(GetTexto(QStringLiteral("codHierarquia")), QStringLiteral("S-2410"));
  } catch (const std::exception&) {
    faseamento = {};
  }
  const bool antes = !IsEmpty(QStringLiteral("dataAdmissao"), ccData) &&
                     dia(GetData(QStringLiteral("dataAdmissao"))) < dia(faseamento);
  const QString tipo = Direto(QStringLiteral("tpBeneficio"));
  static const QStringList comOrigem{"01", "02", "03", "04", "05", "06", "11"};
  if (comOrigem.contains(tipo.left(2), Qt::CaseInsensitive) && !antes) {
    if (IsEmpty(QStringLiteral("pub_codServOrigem"), ccTexto))
      AddErro(QStringLiteral("pub_codServOrigem"), s("Matrícula do servidor de origem não informada"));
    if (IsEmpty(QStringLiteral("pub_codOrgaoOrigem"), ccTexto))
      AddErro(QStringLiteral("pub_codOrgaoOrigem"), s("Órgão de origem (CNPJ) não informado"));
  }
  if (!tipo.startsWith(QStringLiteral("06"))) return;
  if (IsEmpty(QStringLiteral("pub_tipoPensionista"), ccTexto))
    AddErro(QStringLiteral("pub_tipoPensionista"), s("Tipo de pensão não informado"));
  if (antes) return;
  if (IsEmpty(QStringLiteral("pub_cpfServOrigem"), ccTexto))
    AddErro(QStringLiteral("pub_cpfServOrigem"), s("CPF do instituidor da pensão não informado"));
  else if (!core::validarCPF(GetTexto(QStringLiteral("pub_cpfServOrigem"))))
    AddErro(QStringLiteral("pub_cpfServOrigem"), s("CPF do instituidor da pensão inválido"));
  if (IsEmpty(QStringLiteral("pensaoMorteData"), ccData))
    AddErro(QStringLiteral("pensaoMorteData"), s("Data do óbito não informada"));
}

void TCriticasServidorAposentado::DoValidacoesCadastro() {
  TCriticasBeneficiarios::DoValidacoesCadastro();
  DoValidarAposentado();
}

void TCriticasServidorAposentado::DoValidarAposentado() {
  if (Direto(QStringLiteral("pub_tipoAposentadoria")).isEmpty())
    AddErro(QStringLiteral("pub_tipoAposentadoria"), s("Tipo de aposentadoria não informada"), "614");
}

}  // namespace kelpo::ui
