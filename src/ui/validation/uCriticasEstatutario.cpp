#include "ui/validation/uCriticasEstatutario.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/rtl/DateTime.h"
#include "ui/esocial/FuncoesESocial.h"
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

// Only the layout S.01.03.00 may be sent as the newer version.
bool podeEnviarVersao(const QString& versao) {
  const QString v = versao.trimmed();
  return v.compare(u"S.01.03.00", Qt::CaseInsensitive) == 0 ||
         v.compare(u"_S_01_03_00", Qt::CaseInsensitive) == 0;
}

// The employer's phase-in date of an event; 0 when the lookup fails.
rtl::TDateTime dataFaseamento(const QString& hierarquia, const QString& evento) {
  try {
    return TCriticasPessoa::getDataFaseamento(hierarquia, evento);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

// ---------------------------------------------------------------- public servant

void TCriticasRemuneradoPublico::LoadRelacaoGrupoCampo() {
  TCriticasFuncionario::LoadRelacaoGrupoCampo();
  for (const char* c : {"pub_tetoRGPS", "pub_indAbonoPerm", "pub_dtIniAbono"})
    AddRelacaoGrupoCampo(s("Órgão público"), s(c));
}

void TCriticasRemuneradoPublico::DoValidacoesESocial() {
  TCriticasFuncionario::DoValidacoesESocial();
  if (Direto(QStringLiteral("pub_tetoRGPS")).isEmpty())
    AddErro(QStringLiteral("pub_tetoRGPS"), s("Indicativo de servidor sujeito ao teto da RGPS é obrigatório"),
            "900");
  doValidarAbonoPermanencia();
}

void TCriticasRemuneradoPublico::doValidarAbonoPermanencia() {
  const QString indicador = Direto(QStringLiteral("pub_indAbonoPerm"));
  if (indicador.isEmpty())
    AddErro(QStringLiteral("pub_indAbonoPerm"), s("Indicativo de abono permanência é obrigatório"), "901");
  else if (indicador == u"S" && dia(DataDireta(QStringLiteral("pub_dtIniAbono"))) <= 0)
    AddErro(QStringLiteral("pub_dtIniAbono"), s("Data de início do abono é obrigatória"), "902");
}

// ---------------------------------------------------------------- statutory servant

void TCriticasEstatutario::LoadRelacaoGrupoCampo() {
  TCriticasRemuneradoPublico::LoadRelacaoGrupoCampo();
  for (const char* c : {"pub_dt_nomeacao", "pub_dt_posse", "pub_dt_ini_exercicio", "pub_ind_provimento",
                        "pub_tipo_provimento"})
    AddRelacaoGrupoCampo(s("Órgão público"), s(c));
}

bool TCriticasEstatutario::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasEstatutario::DoValidacoesCadastro() {
  if (Direto(QStringLiteral("pub_ind_provimento")).isEmpty())
    AddErro(QStringLiteral("pub_ind_provimento"), s("Indicador de provimento não informado"), "135");
  if (Direto(QStringLiteral("pub_tipo_provimento")).isEmpty())
    AddErro(QStringLiteral("pub_tipo_provimento"), s("Tipo de provimento não informado"), "136");
  DoValidarDataNomeacao();
  DoValidarDataPosse();
  DoValidarDataEntradaExercicio();
  DoValidarNaturezaJuridica();
  TCriticasRemuneradoPublico::DoValidacoesCadastro();
  DoValidarSiope();
}

void TCriticasEstatutario::DoValidarDataNomeacao() {
  const QString campo = QStringLiteral("pub_dt_nomeacao");
  const int nomeacao = dia(DataDireta(campo));
  if (nomeacao <= 0) {
    AddAdvertencia(campo, s("Data da nomeação não informada"), "148");
    return;
  }
  const int nascimento = dia(DataDireta(QStringLiteral("dataNascimento")));
  if (nascimento <= 0) return;
  if (nomeacao < nascimento)
    AddErro(campo, s("Data da nomeação deve ser posterior à data de nascimento"), "147");
  if (nomeacao > dia(rtl::Date()))
    AddErro(campo, s("Data da nomeação não pode ser posterior à data de Atual"), "147");
}

void TCriticasEstatutario::DoValidarDataPosse() {
  const QString campo = QStringLiteral("pub_dt_posse");
  const int posse = dia(DataDireta(campo));
  if (posse > 0 && posse < dia(DataDireta(QStringLiteral("pub_dt_nomeacao"))))
    AddErro(campo, s("Data da posse deve ser igual ou posterior à data de nomeação"), "145");
  else if (posse <= 0)
    AddAdvertencia(campo, s("Data da posse não informada"), "146");
}

void TCriticasEstatutario::DoValidarDataEntradaExercicio() {
  const QString campo = QStringLiteral("pub_dt_ini_exercicio");
  const int entrada = dia(DataDireta(campo));
  if (entrada > 0 && entrada < dia(DataDireta(QStringLiteral("pub_dt_posse"))))
    AddErro(campo, s("Data de entrada em exercício deve ser igual ou posterior à data da posse"), "143");
  else if (entrada <= 0)
    AddAdvertencia(campo, s("Data de entrada em exercício não informada"), "144");
}

void TCriticasEstatutario::DoValidarNaturezaJuridica() {
  const QString hierarquia = GetTexto(QStringLiteral("codhierarquia"));
  if (hierarquia.isEmpty()) return;
  const QStringList linha =
      lerRegistro(QStringLiteral("hierarquias"), QStringLiteral("t.codnaturezajuridica"),
                  QStringLiteral("t.codigo = :codigo"), {{QStringLiteral("codigo"), hierarquia}}, false);
  const QString campo = QStringLiteral("pub_tipo_provimento");
  if (linha.isEmpty() || linha.first().isEmpty()) {
    AddErro(
        campo,
        s("É necessário informar uma hierarquia com natureza jurídica \rpara validar o tipo de provimento"),
        "156");
    return;
  }
  static const QStringList tipos{"3", "4", "5", "6"};
  if (tipos.contains(Direto(campo), Qt::CaseInsensitive) && linha.first().left(1) != u"1")
    AddErro(campo, s("Tipo de provimento não permitido para a natureza jurídica da hierarquia"), "157");
}

void TCriticasEstatutario::DoValidarSiope() {
  struct Regra {
    const char *campo, *codigo, *mensagem;
  };
  const Regra regras[] = {{"idLocalSiope", "161", "Local do exercício(siope) não informado"},
                          {"categoriaSiope", "162", "Categoria profissional do siope não informada"},
                          {"situacaoSiope", "163", "Situação do siope não informada"},
                          {"segmentoAtuacaoSiope", "164", "Segmento de atuação do siope não informado"},
                          {"FundebSiope", "165", "Indicador do fundeb siope não informado"}};
  bool informado = GetNumero(QStringLiteral("idLocalSiope")) > 0;
  for (int i = 1; i < 5; ++i) informado = informado || !Direto(s(regras[i].campo)).isEmpty();
  if (!informado) return;
  for (const Regra& r : regras)
    if (Direto(s(r.campo)).isEmpty()) AddErro(s(r.campo), s(r.mensagem), s(r.codigo));
}

void TCriticasEstatutario::DoValidacoesESocial() {
  TCriticasRemuneradoPublico::DoValidacoesESocial();
  DoValidarInfoEstatutario();
}

void TCriticasEstatutario::DoValidarInfoEstatutario() {
  if (Direto(QStringLiteral("pub_ind_provimento")).isEmpty())
    AddErro(QStringLiteral("pub_ind_provimento"), s("Indicador de provimento não informado"), "012");
  if (Direto(QStringLiteral("pub_tipo_provimento")).isEmpty())
    AddErro(QStringLiteral("pub_tipo_provimento"), s("Tipo de provimento não informado"), "013");
  DoValidarDataEntradaExercicioEsocial();
  if (Direto(QStringLiteral("tipoRegimePrev")) == u"2" &&
      Direto(QStringLiteral("pub_tpPlanoSegregacao")).isEmpty())
    AddErro(QStringLiteral("pub_tpPlanoSegregacao"), s("Tipo de plano de segregação não informado"), "014");
}

void TCriticasEstatutario::DoValidarDataEntradaExercicioEsocial() {
  const QString hierarquia = GetTexto(QStringLiteral("codhierarquia"));
  const int admissao = dia(GetData(QStringLiteral("dataAdmissao")));
  const int entrada = dia(GetData(QStringLiteral("pub_dt_ini_exercicio")));
  QString evento;
  if (FieldExists(QStringLiteral("codCategoriaEsocial")))
    evento = esocial::getVinculoEsocial(GetTexto(QStringLiteral("codCategoriaEsocial"))) == u"S"
                 ? QStringLiteral("S-2300")
                 : QStringLiteral("S-2200");
  if (hierarquia.isEmpty()) return;
  int faseamento = dia(dataFaseamento(hierarquia, evento));
  if (admissao > 0 && faseamento == 0) {
    const QString versao = podeEnviarVersao(QStringLiteral("S.01.00.00")) ? QStringLiteral("S.01.00.00")
                                                                          : QStringLiteral("02.05.00");
    const db::ResultSet r = core::getConnection().Query(
        QStringLiteral("select t.inicio_fase1 from esocial_versao_tabelas t where t.nomeevento = :evento and "
                       "t.id_esocial_versao in (select v.id from esocial_versao v where v.versao = :versao) "
                       "order by t.id_esocial_versao limit 1"),
        {{QStringLiteral("evento"), evento}, {QStringLiteral("versao"), versao}});
    if (!r.rows.empty() && !r.rows.front().at(0).isNull())
      faseamento = dia(r.rows.front().at(0).toDateTime());
  }
  const QString campo = QStringLiteral("pub_dt_ini_exercicio");
  if (faseamento > admissao && entrada > faseamento)
    AddErro(campo,
            s("Data do exercicio deve ser anterior à data de início \rda obrigatoriedade dos eventos não "
              "periódicos"),
            "158");
  else if (faseamento <= admissao && entrada < faseamento)
    AddErro(campo,
            s("Data do exercicio deve ser igual ou posterior à data de início \rda obrigatoriedade dos "
              "eventos não "
              "periódicos"),
            "159");
}

void TCriticasEstatutario::ValidarGrupoEstatutario() {
  struct Regra {
    const char *campo, *codigo, *mensagem;
    TCriticaCampo tipo;
  };
  const Regra regras[] = {
      {"pub_ind_provimento", "137", "Indicador de provimento não informado", ccTexto},
      {"pub_tipo_provimento", "138", "Tipo de provimento não informado", ccTexto},
      {"pub_dt_nomeacao", "139", "Data da nomeação não informada", ccData},
      {"pub_dt_posse", "140", "Data da posse não informada", ccData},
      {"pub_dt_ini_exercicio", "141", "Data de entrada em exercício não informada", ccData}};
  bool algum = false;
  for (const Regra& r : regras) algum = algum || !IsEmpty(s(r.campo), r.tipo);
  if (algum)
    for (const Regra& r : regras)
      if (livre(s(r.campo)) && IsEmpty(s(r.campo), r.tipo))
        AddCritica(s(r.campo), s(r.mensagem), s(r.codigo));
  TCriticasRemuneradoPublico::ValidarGrupoEstatutario();
}

}  // namespace kelpo::ui
