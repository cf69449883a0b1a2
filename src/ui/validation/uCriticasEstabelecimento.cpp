#include "ui/validation/uCriticasEstabelecimento.h"

#include "core/util/Util.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/validation/uCriticasApoio.h"

#include <cmath>
#include <vector>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

bool processoExiste(int64_t id) {
  return existeRegistro(QStringLiteral("tabela_processos_judiciais"), QStringLiteral("t.id = :id"),
                        {{QStringLiteral("id"), id}});
}

bool suspensaoExiste(int64_t id) {
  return existeRegistro(QStringLiteral("info_suspensao_exigibilidade"), QStringLiteral("t.id = :id"),
                        {{QStringLiteral("id"), id}});
}

// Amounts are held with four decimals.
int64_t emDecimos(double v) {
  return std::llround(v * 10000.0);
}

}  // namespace

bool TCriticasEstabelecimento::inscricaoValida(const QString& tipo, const QString& numero) {
  if (tipo == u"1") return core::validarCNPJ(numero);
  if (tipo == u"3") return core::validarCAEPF(numero);
  return tipo == u"4";
}

void TCriticasEstabelecimento::LoadRelacaoGrupoCampo() {
  struct Grupo {
    const char* nome;
    std::vector<const char*> campos;
  };
  static const Grupo relacao[] = {
      {"Geral",
       {"codHierarquia", "codDepartamento", "nome", "tipoInscricao", "numInscricao", "numinscricaocei"}},
      {"Informações gerais",
       {"codAtividadeEconomica", "tipoControlePonto", "tipoCAEPF", "indSubstPatronalObra", "contrataPCD",
        "idProcessoPCD"}},
      {"Apuração",
       {"aliquotaRat", "fatorFAP", "aliquotaRatAjuste", "idProcessoFAP", "idCodSuspensaoFAP", "idProcessoRAT",
        "idCodSuspensaoRAT"}},
      {"Menor aprendiz",
       {"contrataAprendiz", "idProcessoAprendiz", "contrataAprendizEntEdu", "entidadesEducativas"}},
  };
  for (const Grupo& g : relacao)
    for (const char* campo : g.campos) AddRelacaoGrupoCampo(s(g.nome), s(campo));
}

bool TCriticasEstabelecimento::Validate() {
  DoValidacoesComuns();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) ValidarPeriodoValidade(QStringLiteral("id"));
  return TCriticasGeral::Validate();
}

void TCriticasEstabelecimento::DoValidacoesComuns() {
  const QString tipo = GetTexto(QStringLiteral("tipoInscricao"));
  const QString numero = GetTexto(QStringLiteral("numInscricao"));
  const QString hierarquia = GetField(QStringLiteral("codHierarquia")).AsString().trimmed();
  if (hierarquia.isEmpty())
    AddErro(QStringLiteral("codHierarquia"), s("Código da hierarquia não informado"));
  else if (!existeRegistro(QStringLiteral("hierarquias"), QStringLiteral("t.codigo = :codigo"),
                           {{QStringLiteral("codigo"), hierarquia}}))
    AddErro(QStringLiteral("codHierarquia"), s("O código da hierarquia informado é inválido"));
  if (GetField(QStringLiteral("nome")).AsString().trimmed().isEmpty())
    AddErro(QStringLiteral("nome"), s("Nome da origem não informado"));
  if (tipo.isEmpty()) AddErro(QStringLiteral("tipoInscricao"), s("Tipo de inscrição não informado"), "001");
  if (tipo == u"4" && IsEmpty(QStringLiteral("cnpjResponsavel"), ccTexto))
    AddErro(QStringLiteral("cnpjResponsavel"), s("Para o tipo de inscrição, é necessário informar o CNPJ do "
                                                 "responsável pela inscrição no cadastro de "
                                                 "obras da RFB"));
  if (numero.isEmpty())
    AddErro(QStringLiteral("numInscricao"), s("Número de inscrição não informado"), "003");
  else if (!inscricaoValida(tipo, numero))
    AddErro(QStringLiteral("numInscricao"), s("Número de inscrição inválido"), "004");

  const QString cnae = QStringLiteral("codAtividadeEconomica");
  if ((!FieldExists(cnae) && limpo(cnae)) || (CampoValido(cnae) && GetTexto(cnae).isEmpty()))
    AddErro(cnae, s("Código da atividade econômica (CNAE) não informado"), "007");
  // A partial code found inside a stored one passes.
  if (CampoValido(cnae) && !GetTexto(cnae).isEmpty() &&
      !existeRegistro(QStringLiteral("tabela_cnae"), QStringLiteral("strpos(t.codigo, :codigo) > 0"),
                      {{QStringLiteral("codigo"), GetTexto(cnae)}}))
    AddErro(cnae, s("Código da atividade econômica (CNAE) inválido"), "008");

  validarRat();
  validarFap(tipo);
  if (tipo == u"3" && GetTexto(QStringLiteral("tipoCAEPF")).isEmpty())
    AddErro(QStringLiteral("tipoCAEPF"), s("Tipo de CAEPF não informado"), "019");

  if (GetTexto(QStringLiteral("contrataAprendiz")) == u"1") {
    const QString processo = GetTexto(QStringLiteral("idProcessoAprendiz"));
    if (processo.isEmpty() || processo == u"0")
      AddErro(QStringLiteral("idProcessoAprendiz"),
              s("Processo administrativo/judicial de contratação de aprendiz não informado"), "021");
    else if (!processoExiste(processo.toLongLong()))
      AddErro(QStringLiteral("idProcessoAprendiz"),
              s("Processo administrativo/judicial de contratação de aprendiz inválido"), "022");
  }
  if (GetField(QStringLiteral("contrataAprendizEntEdu")).AsString().trimmed().toUpper() == u"S")
    validarEntidadesEducativas();

  const QString pcd = QStringLiteral("contrataPCD"), processoPcd = QStringLiteral("idProcessoPCD");
  if (CampoValido(pcd) && !GetTexto(pcd).isEmpty() &&
      !QStringList({"0", "1", "2", "9"}).contains(GetTexto(pcd)))
    AddErro(pcd, s("Indicador de contratação de PCD inválido"), "027");
  if (CampoValido(pcd) && CampoValido(processoPcd) && GetTexto(pcd) == u"1") {
    const double id = GetNumero(processoPcd);
    if (id == 0)
      AddErro(processoPcd, s("Processo administrativo/judicial de contratação de PCD não informado"), "028");
    else if (id > 0 && !processoExiste(int64_t(id)))
      AddErro(processoPcd, s("Processo administrativo/judicial de contratação de PCD inválido"), "029");
  }

  const QString ctb = QStringLiteral("ctb_codEmpresa");
  if (!IsCampoObrigatorio(ctb) && GetTexto(QStringLiteral("chkAtivarIntegracaoFinCon")) == u"1" &&
      FieldExists(ctb) && emBranco(ctb))
    AddErro(ctb, s("Código da empresa para integração não informado"), "037");
}

void TCriticasEstabelecimento::validarRat() {
  const QString rat = QStringLiteral("aliquotaRat"), processo = QStringLiteral("idProcessoRAT"),
                suspensao = QStringLiteral("idCodSuspensaoRAT");
  const double valor = GetNumero(rat);
  if ((!FieldExists(rat) && limpo(rat)) || (CampoValido(rat) && (valor < 0 || valor > 9))) {
    AddErro(rat, s("Alíquota RAT não informada ou inválida"), "018");
    return;
  }
  if (valor < 0 || valor > 9 || QStringList({"1", "2", "3"}).contains(GetTexto(rat))) return;
  const double id = GetNumero(processo);
  if (!FieldExists(processo) || (CampoValido(processo) && id <= 0)) {
    AddErro(processo,
            s("Alíquota RAT divergente da definida na legislação vigente para o CNAE e processo "
              "administrativo/judicial não informado"),
            "013");
    return;
  }
  if (id <= 0) return;
  if (!processoExiste(int64_t(id)))
    AddErro(processo, s("Processo administrativo/judicial de reajuste RAT inválido"), "030");
  const double codigo = GetNumero(suspensao);
  if (!CampoValido(suspensao) || codigo <= 0)
    AddErro(suspensao, s("Código de suspensão não informado para o processo administrativo/judicial do RAT."),
            "033");
  else if (!suspensaoExiste(int64_t(codigo)))
    AddErro(suspensao, s("Código de suspensão inválido para o processo administrativo/judicial do RAT."),
            "035");
}

void TCriticasEstabelecimento::validarFap(const QString& tipo) {
  if (tipo != u"1") return;
  const QString fap = QStringLiteral("fatorFAP"), processo = QStringLiteral("idProcessoFAP"),
                suspensao = QStringLiteral("idCodSuspensaoFAP"), ajuste = QStringLiteral("aliquotaRatAjuste"),
                rat = QStringLiteral("aliquotaRat");
  const double valor = GetNumero(fap);
  const bool s15 = CampoValido(QStringLiteral("tipoInscricao")) &&
                   ((!FieldExists(fap) && limpo(fap)) || (CampoValido(fap) && (valor < 0 || valor > 9)));
  if (s15) AddErro(fap, s("FAP não informado ou inválido para o tipo de inscrição CNPJ"), "031");
  if (!s15 && valor >= 0 && valor <= 9 && (valor < 0.5 || valor > 2)) {
    const double id = GetNumero(processo);
    if (!FieldExists(processo) || (CampoValido(processo) && id <= 0)) {
      AddErro(processo,
              s("FAP divergente do definido pelo Órgão Governamental Competente e processo "
                "administrativo/judicial "
                "não informado"),
              "015");
    } else if (id > 0) {
      if (!processoExiste(int64_t(id)))
        AddErro(processo, s("Processo administrativo/judicial de reajuste FAP inválido"), "032");
      const double codigo = GetNumero(suspensao);
      if (!CampoValido(suspensao) || codigo <= 0)
        AddErro(suspensao,
                s("Código de suspensão não informado para o processo administrativo/judicial do FAP."),
                "034");
      else if (!suspensaoExiste(int64_t(codigo)))
        AddErro(suspensao, s("Código de suspensão inválido para o processo administrativo/judicial do FAP."),
                "036");
    }
  }

  const double valorAjuste = GetNumero(ajuste);
  if ((!FieldExists(ajuste) && limpo(ajuste)) ||
      (FieldExists(ajuste) && (valorAjuste < 0 || valorAjuste > 9)))
    AddErro(ajuste, s("Alíquota do RAT após reajuste não informada ou inválida"), "016");
  // The product of two four-decimal amounts must equal the adjusted rate exactly.
  if (CampoValido(ajuste) && CampoValido(rat) && CampoValido(fap) &&
      emDecimos(GetNumero(rat)) * emDecimos(valor) != emDecimos(valorAjuste) * 10000 &&
      FieldExists(QStringLiteral("idProcessoRAT")) && GetNumero(QStringLiteral("idProcessoRAT")) <= 0)
    AddErro(ajuste,
            s("Alíquota do RAT após reajuste deve corresponder ao resultado da multiplicação dos campos "
              "Alíquota RAT "
              "e FAP"),
            "017");
}

void TCriticasEstabelecimento::validarEntidadesEducativas() {
  const QString campo = QStringLiteral("entidadesEducativas");
  if (!fEntidades || fEntidades->IsEmpty()) {
    AddErro(campo, s("Nenhuma entidade educativa foi definida"));
    return;
  }
  percorrer(*fEntidades, [&] {
    const QString numero = fEntidades->FieldByName(QStringLiteral("numInscricao")).AsString().trimmed();
    if (numero.isEmpty())
      AddErro(campo, s("Número da inscrição da entidade não informado"));
    else if (!core::validarCNPJ(numero))
      AddErro(campo, s("Número de inscrição da entidade educativa inválido (") + numero + u')');
  });
}

}  // namespace kelpo::ui
