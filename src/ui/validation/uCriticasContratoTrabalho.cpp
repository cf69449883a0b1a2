#include "ui/validation/uCriticasContratoTrabalho.h"

#include "platform/db/Field.h"
#include "ui/validation/uCriticasApoio.h"

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

}  // namespace

void TCriticasContratoTrabalho::LoadRelacaoGrupoCampo() {
  AddRelacaoGrupoCampo(s("Jornada da prestação de serviço"), QStringLiteral("idHorario"));
  AddRelacaoGrupoCampo(s("Jornada da prestação de serviço"), QStringLiteral("descJornada"));
}

bool TCriticasContratoTrabalho::vazio(const QString& campo) const {
  const db::Field& f = GetField(campo);
  return f.IsNull() || f.AsString().trimmed().isEmpty();
}

bool TCriticasContratoTrabalho::Validate() {
  // The eSocial kind has no rule of its own: it runs the register rules once.
  DoValidacoesCadastro();
  return !HasErros() && !HasCriticas();
}

void TCriticasContratoTrabalho::DoValidacoesCadastro() {
  const QString codigo = QStringLiteral("codConv");
  if (PodeValidar(codigo) && vazio(codigo)) {
    AddErro(codigo, s("Código não informado"), "001");
  } else {
    const db::Field& id = GetField(QStringLiteral("id"));
    const QString conv = GetField(codigo).AsString().trimmed();
    if (!conv.isEmpty() &&
        existeRegistro(QStringLiteral("pessoas_contratos_trabalho"),
                       QStringLiteral("trim(t.codConv) = :codigo and t.id <> :id"),
                       {{QStringLiteral("codigo"), conv},
                        {QStringLiteral("id"), id.IsNull() ? int64_t(0) : id.AsLargeInt()}}))
      AddErro(QStringLiteral("codConv_repetido"), s("Já existe uma convocação com o código informado"),
              "002");
  }
  const QString inicio = QStringLiteral("dataInicial"), fim = QStringLiteral("dataFinal");
  if (PodeValidar(inicio) && vazio(inicio)) AddErro(inicio, s("Data de início não informada"), "003");
  if (PodeValidar(fim) && vazio(fim))
    AddErro(fim, s("Data fim não informada"), "004");
  else if (FieldExists(inicio) && FieldExists(fim) && !vazio(inicio) && !vazio(fim) &&
           GetData(inicio) > GetData(fim))
    AddErro(fim, s("A data fim não pode ser inferior à data de início"), "005");
  const QString horario = QStringLiteral("idHorario"), jornada = QStringLiteral("descJornada");
  if (PodeValidar(horario) && PodeValidar(jornada) && vazio(horario) && vazio(jornada))
    AddErro(horario, s("É necessário informar um horário ou a descrição das jornadas"), "006");
  const QString local = QStringLiteral("indLocal");
  if (PodeValidar(local) && vazio(local))
    AddErro(local, s("Indicativo do local da prestação de serviço não informado"), "007");
  if (FieldExists(local) && GetTexto(local) == u"1") {
    struct Regra {
      const char *campo, *codigo, *mensagem;
    };
    for (const Regra& r : {Regra{"end_tipoLogradouro", "008", "Tipo de logradouro não informado"},
                           Regra{"end_logradouro", "009", "Logradouro não informado"},
                           Regra{"end_cep", "010", "CEP não informado"},
                           Regra{"codMunicipio", "011", "Código do município não informado"}})
      if (PodeValidar(s(r.campo)) && vazio(s(r.campo))) AddErro(s(r.campo), s(r.mensagem), s(r.codigo));
  }
}

}  // namespace kelpo::ui
