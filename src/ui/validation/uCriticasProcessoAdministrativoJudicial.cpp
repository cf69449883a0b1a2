#include "ui/validation/uCriticasProcessoAdministrativoJudicial.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/validation/uCriticasApoio.h"

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

}  // namespace

bool TCriticasProcessoAdministrativoJudicial::Validate() {
  DoValidacoesComum();
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidarHierarquia();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasProcessoAdministrativoJudicial::DoValidacoesComum() {
  const QString tipo = GetTexto(QStringLiteral("tipoProcesso"));
  const QString materia = GetTexto(QStringLiteral("indMateriaProcesso"));
  if (tipo.isEmpty()) AddErro(QStringLiteral("tipoProcesso"), s("Tipo de processo não informado"));
  if (tipo == u"J" && GetTexto(QStringLiteral("IndAutoria")).isEmpty())
    AddErro(QStringLiteral("IndAutoria"), s("Indicativo de autoria não informado"));
  if (GetTexto(QStringLiteral("numProcesso")).isEmpty())
    AddErro(QStringLiteral("numProcesso"), s("Número do processo não informado"));
  if (materia.isEmpty())
    AddErro(QStringLiteral("indMateriaProcesso"), s("Indicativo da matéria do processo não informado"));
  for (const char* depreciada : {"2", "3", "4", "5", "6", "8", "99"})
    if (materia.compare(QLatin1String(depreciada), Qt::CaseInsensitive) == 0)
      AddErro(QStringLiteral("indMateriaProcesso"), s("Indicativo da matéria depreciado. Informar 1 ou 7"));
  DoValidarInforSuspensao();
  if (materia == u"1" && (!fInformacoesSuspensao || fInformacoesSuspensao->IsEmpty()))
    AddErro(QStringLiteral("Informacao_suspensao"),
            s("Informações de suspensão de exigibilidade não informado"));
}

void TCriticasProcessoAdministrativoJudicial::DoValidarInforSuspensao() {
  if (!fInformacoesSuspensao) return;
  QStringList linhas;
  percorrer(*fInformacoesSuspensao, [&] {
    QStringList faltam;
    auto vazio = [&](const char* campo) {
      const db::Field* f = fInformacoesSuspensao->FindField(s(campo));
      return !f || f->AsString().trimmed().isEmpty();
    };
    if (vazio("codsuspensao")) faltam << s("código da suspensão");
    if (vazio("indsuspensao")) faltam << s("indicativo da suspensão");
    if (vazio("datadecisao")) faltam << s("data da suspensão");
    if (!faltam.isEmpty())
      linhas << s("Suspensão nº %1 com campos obrigatórios em branco: ").arg(linhas.size() + 1) +
                    faltam.join(QStringLiteral(", "));
  });
  if (!linhas.isEmpty()) AddErro(QStringLiteral("InfoSuspensao"), linhas.join(QChar(13)));
}

void TCriticasProcessoAdministrativoJudicial::DoValidarHierarquia() {
  const QString campo = QStringLiteral("codHierarquiaMatriz");
  const QString matriz = GetTexto(campo);
  if (matriz.isEmpty()) {
    AddErro(campo, s("Hierarquia matriz não informada"));
    return;
  }
  const QStringList h =
      lerRegistro(QStringLiteral("hierarquias"), QStringLiteral("t.tipoInscricao, t.numInscricao"),
                  QStringLiteral("t.codigo = :codigo"), {{QStringLiteral("codigo"), matriz}});
  if (h.isEmpty()) return;
  if (h[0] == u"2")
    AddErro(campo, s("Tipo de inscrição da hierarquia informada não pode ser CEI."));
  else if (h[0] == u"1" && h[1].mid(8, 4) != u"0001")
    AddErro(campo, s("Hierarquia informada deve ser uma matriz"));
}

void TCriticasProcessoAdministrativoJudicial::DoValidacoesESocial() {
  const QString tipo = GetTexto(QStringLiteral("tipoProcesso"));
  const QString materia = GetTexto(QStringLiteral("indMateriaProcesso"));
  const QString uf = GetTexto(QStringLiteral("UfVara")), municipio = GetTexto(QStringLiteral("CodMunicipio")),
                vara = GetTexto(QStringLiteral("idVara"));
  if (tipo == u"J" && materia == u"1") {
    if (uf.isEmpty()) AddErro(QStringLiteral("UfVara"), s("UF da Seção Judiciária não informada"));
    if (municipio.isEmpty()) AddErro(QStringLiteral("codMunicipio"), s("Código do município não informado"));
    bool inteiro = false;
    vara.toLongLong(&inteiro);
    if (vara.isEmpty())
      AddErro(QStringLiteral("idVara"), s("Código de identificação da vara não informado"));
    else if (!inteiro)
      AddErro(QStringLiteral("idVara"),
              s("Código de identificação da vara precisa ser numérico, com até 4 dígitos"));
  } else if (!uf.isEmpty() || !municipio.isEmpty() || !vara.isEmpty()) {
    AddErro(QStringLiteral("UfVara"),
            s("Informações complementares do processo judicial não devem ser preenchidas"));
  }

  const int tamanho = GetTexto(QStringLiteral("numProcesso")).length();
  const QString numero = QStringLiteral("numProcesso");
  if (tipo.compare(u"A", Qt::CaseInsensitive) == 0 && tamanho != 17 && tamanho != 21)
    AddErro(numero, s("Número do processo deve possuir 17 ou 21 caracteres"));
  else if (tipo == u"J" && tamanho != 20)
    AddErro(numero, s("Número do processo deve possuir 20 caracteres"));
  else if (tipo == u"N" && tamanho != 10)
    AddErro(numero, s("Número do processo deve possuir 10 caracteres"));
  else if (tipo == u"P" && tamanho != 16)
    AddErro(numero, s("Número do processo deve possuir 16 caracteres"));
  ValidarPeriodoValidade(QStringLiteral("id"));
}

}  // namespace kelpo::ui
