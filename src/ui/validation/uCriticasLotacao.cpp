#include "ui/validation/uCriticasLotacao.h"

#include "platform/db/DataSet.h"

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

}  // namespace

void TCriticasLotacaoTributaria::LoadRelacaoGrupoCampo() {
  for (const char* campo :
       {"codHierarquia", "codigo", "nome", "tipo", "tipoInscricao", "numInscricao", "fpas", "codTerceiros",
        "codTercSusp", "cttTpInscricao", "cttNumInscricao", "propTpInscricao", "propNumInscricao"})
    AddRelacaoGrupoCampo(QStringLiteral("Geral"), s(campo));
}

bool TCriticasLotacaoTributaria::Validate() {
  const QString enviar =
      CampoValido(QStringLiteral("enviarEsocial")) ? GetTexto(QStringLiteral("enviarEsocial")) : QString();
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) doValidacoesCadastro();
  if ((fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) && enviar == u"1") doValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasLotacaoTributaria::doValidacoesCadastro() {
  struct Regra {
    const char *campo, *codigo, *mensagem;
  };
  for (const Regra& r :
       {Regra{"codHierarquia", "001", "O código da hierarquia é obrigatório"},
        Regra{"codigo", "002", "O código da lotação tributária é obrigatório"},
        Regra{"nome", "003", "O nome da lotação tributária é obrigatório"},
        Regra{"tipo", "004", "O tipo da lotação tributária é obrigatório"},
        Regra{"fpas", "005", "O código FPAS da lotação tributária é obrigatório"},
        Regra{"codTerceiros", "006", "O código de terceiros da lotação tributária é obrigatório"}})
    if (IsEmpty(s(r.campo), ccTexto)) AddErro(s(r.campo), s(r.mensagem), s(r.codigo));
}

void TCriticasLotacaoTributaria::doValidacoesESocial() {
  if (fTipoValidacao == vtESocial) doValidacoesCadastro();
  const QString tipo = GetTexto(QStringLiteral("tipo"));
  auto vazio = [&](const char* campo) { return GetTexto(s(campo)).isEmpty(); };
  bool semInscricao = false;
  for (const char* t : {"01", "10", "21", "24", "90", "91"})
    semInscricao |= tipo.compare(QLatin1String(t), Qt::CaseInsensitive) == 0;
  if (!tipo.isEmpty() && !semInscricao) {
    if (vazio("tipoInscricao"))
      AddErro(QStringLiteral("tipoInscricao"), s("O tipo de inscrição da lotação tributária é obrigatório"),
              "007");
    if (vazio("numInscricao"))
      AddErro(QStringLiteral("numInscricao"), s("O nº de inscrição da lotação tributária é obrigatório"),
              "008");
  }
  if (tipo == u"02") {
    if (vazio("cttTpInscricao"))
      AddErro(QStringLiteral("cttTpInscricao"),
              s("O tipo de inscrição do contratante da lotação tributária é obrigatório"), "009");
    if (vazio("cttNumInscricao"))
      AddErro(QStringLiteral("cttNumInscricao"),
              s("O nº de inscrição do contratante da lotação tributária é obrigatório"), "010");
    if (vazio("propTpInscricao"))
      AddErro(QStringLiteral("propTpInscricao"),
              s("O tipo de inscrição do proprietário do CNO é obrigatório"), "011");
    if (vazio("propNumInscricao"))
      AddErro(QStringLiteral("propNumInscricao"), s("O nº de inscrição do proprietário do CNO é obrigatório"),
              "012");
  }
  const bool comProcessos = fProcessos && !fProcessos->IsEmpty();
  if (vazio("codTercSusp") && comProcessos)
    AddErro(QStringLiteral("codTercSusp"),
            s("Não deve existir processos judiciais quando o recolhimento do código de terceiros não esteja "
              "suspenso"),
            "013");
  if (!vazio("codTercSusp") && !comProcessos)
    AddErro(
        QStringLiteral("codTercSusp"),
        s("Deve haver um processo judicial para cada código de Terceiro cujo recolhimento esteja suspenso"),
        "014");
  GetField(QStringLiteral("id"));  // the lotation's validity rows are keyed by it
  ValidarPeriodoValidade(QStringLiteral("id"), QString::number(fQuantSelecionadosEnvio));
}

}  // namespace kelpo::ui
