#include "ui/esocial/uStatusESocial.h"

#include "core/db/SafeConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuote.h"

#include <mutex>

namespace kelpo::ui::esocial {

class TStatuseSocialThread : public TThreadStatusSped {
 public:
  explicit TStatuseSocialThread(TStatuseSocial& dono) : dono_(dono) {}
  ~TStatuseSocialThread() override { parar(); }

 protected:
  // The first reload comes one sleep after creation.
  void OnExecuteThread() override {
    while (dormir()) dono_.ReloadStatus();
  }

 private:
  TStatuseSocial& dono_;
};

namespace {

struct Status {
  int codigo;
  int icone;
  const char* descricao;
  const char* detalhe;
};

const Status kStatus[] = {
    {-1, icoIgnorado, "Ignorado pelo Kelpo",
     "Indica que a informação não será validada para o eSocial. Ela nunca entrará na fila para envio."},
    {0, icoNaoValidado, "Não validado pelo Kelpo",
     "Indica que a informação ainda não foi devidamente validada pelo Kelpo.\rNão entrará na fila para "
     "envio."},
    {5, icoValidado, "Validado pelo Kelpo",
     "Indica que a informação foi devidamente validada pelo Kelpo.\rEntrará na fila para envio."},
    {3, icoExcluido, "Excluído eSocial",
     "Indica que a informação foi excluída pelo eSocial com sucesso.\rPoderá ser alterado e enviado "
     "novamente."},
    {6, icoRejeitado, "Rejeitado pelo eSocial",
     "Indica que a informação enviada foi rejeitada pelo eSocial.\rSerá necessário corrigí-la."},
    {10, icoProtocolado, "Protocolado",
     "Indica que a informação foi recebida pelo eSocial.\rExiste um número e uma data e hora de protocolo."},
    {11, icoAguardando, "Aguardando processamento",
     "Indica que a informação enviada ainda não foi processada pelo eSocial.\rSerá necessário aguardar o "
     "término."},
    {12, icoProcessadoErros, "Processado com erros",
     "Indica que a informação enviada foi processada pelo eSocial.\rContudo, existem erros para análise."},
    {15, icoProcessado, "Processado com sucesso",
     "Indica que a informação enviada foi aceita pelo eSocial.\rExiste um número, hash e data e hora de "
     "recibo."},
    {16, icoProcessadoAdvertencias, "Processado com advertências",
     "Indica que a informação enviada foi processada e aceita pelo eSocial.\rContudo, existem ocorrências "
     "para "
     "análise."},
    {99, icoErroServidor, "Erro servidor eSocial",
     "Indica que a informação foi enviada mas pode não ter sido recepcionada com sucesso.\rEntrará novamente "
     "na "
     "fila."},
};

using Resposta = std::pair<int, const char*>;

const Resposta kEnviado[] = {
    {201, "Lote processado com sucesso."},
    {202, "Lote processado com advertências."},
    {301, "Erro servidor eSocial."},
    {401, "Lote incorreto - Erro preenchimento."},
    {402, "Lote incorreto - Schema inválido."},
    {403, "Lote incorreto - Versão do schema não permitida."},
    {404, "Lote incorreto - Erro certificado."},
    {405, "Lote incorreto - Lote nulo ou vazio."},
    {406, "Lote incorreto - Lote nulo ou vazio."},
    {407, "Lote incorreto - Lote nulo ou vazio."},
    {408, "Erro de integração"},
    {409, "Erro de integração"},
    {410, "Erro de integração"},
    {411, "Assinante inválido"},
};

const Resposta kProtocolado[] = {
    {69, "Sem conexão com o Sistema do CNPJ."},
    {101, "Lote aguardando processamento."},
    {201, "Lote recebido com sucesso."},
    {202, "Lote recebido com advertências."},
    {203, "Lote recebido já foi recebido anteriormente e ainda está na fila de processamento."},
    {301, "Erro no servidor eSocial."},
    {307, "Erro ao validar solicitante da informação."},
    {308, "Erro ao processar solicitação. Tente novamente mais tarde."},
    {309, "Erro ao validar solicitante da informação."},
    {310, "Erro ao validar solicitante da informação."},
    {401, "Lote incorreto - Erro de preenchimento."},
    {402, "Lote incorreto - Schema inválido."},
    {403, "Lote incorreto - Versão do schema não permitida."},
    {404, "Lote incorreto - Erro certificado."},
    {405, "Lote incorreto - Lote nulo ou vazio."},
    {406, "Lote rejeitado - Totalização em andamento."},
    {407, "Lote incorreto - Processamento em paralelo não permitido."},
    {501, "Solicitação de consulta incorreta - Erro preenchimento."},
    {502, "Solicitação de consulta incorreta - Schema inválido."},
    {503, "Solicitação de consulta incorreta - Versão do schema não permitida."},
    {504, "Solicitação de consulta incorreta - Erro no certificado digital."},
    {505, "Solicitação de consulta incorreta - Consulta nula ou vazia."},
};

const QString kDescricaoInativo = QStringLiteral("Ambiente Sped inativo");
const QString kDetalheInativo = QStringLiteral(
    "Não é um status e indica que o ambiente não possui versão Sped ativa.\rNada acontecerá com os dados.");

const Status* porCodigo(int codigo) {
  for (const Status& s : kStatus)
    if (s.codigo == codigo) return &s;
  return nullptr;
}

const Status* porIcone(int icone) {
  for (const Status& s : kStatus)
    if (s.icone == icone) return &s;
  return nullptr;
}

QString resposta(const Resposta* inicio, const Resposta* fim, int codigo) {
  if (codigo < 1) return QStringLiteral("Sem informações ainda");
  for (const Resposta* r = inicio; r != fim; ++r)
    if (r->first == codigo) return QStringLiteral("%1 - %2").arg(codigo).arg(QString::fromUtf8(r->second));
  return {};
}

std::mutex eSocialStatusRTLCriticalSection;
std::unique_ptr<TStatuseSocial> gInstancia;

}  // namespace

TStatuseSocial::TStatuseSocial() : TBrennSpedStatusAbstract(QStringLiteral("esocial_versao")) {}

TStatuseSocial::~TStatuseSocial() {
  fThread.reset();  // stops the reloads before anything else goes
  core::TSafeConnection::ReleaseInstance(this);
}

TStatuseSocial* TStatuseSocial::GetInstance() {
  std::lock_guard<std::mutex> trava(eSocialStatusRTLCriticalSection);
  if (!gInstancia) {
    gInstancia.reset(new TStatuseSocial());
    gInstancia->iniciar();
  }
  return gInstancia.get();
}

void TStatuseSocial::ReleaseInstance() {
  std::unique_ptr<TStatuseSocial> instancia;
  {
    std::lock_guard<std::mutex> trava(eSocialStatusRTLCriticalSection);
    instancia = std::move(gInstancia);
  }
  // Freed outside the lock: the reload thread may be waiting for it.
}

void TStatuseSocial::AfterCreate() {
  fThread = std::make_unique<TStatuseSocialThread>(*this);
  fThread->Start();
}

void TStatuseSocial::validarVersoesAtivas() {
  try {
    core::TSafeConnection* safe = core::TSafeConnection::GetInstance(this);
    struct Liberar {
      const void* dono;
      ~Liberar() { core::TSafeConnection::ReleaseInstance(dono); }
    } liberar{this};
    if (!safe || !safe->connection()) return;
    auto trava = safe->bloquear();
    const db::ResultSet r = safe->connection()->Query(
        QStringLiteral("select coalesce( count(1), 0 ) as total from %1 where ativo = :pAtivo")
            .arg(db::quoteName(GetTabelaVersao())),
        {{"pAtivo", QStringLiteral("1")}});
    const bool ativo = !r.rows.empty() && !r.rows.front()[0].isNull() && r.rows.front()[0].toInt64() > 0;
    setExisteVersaoAtiva(ativo);
  } catch (...) {
    // The flag stays as it was.
  }
}

QString TStatuseSocial::GetStatusRegistroEnviado(int ACdResposta) const {
  return resposta(std::begin(kEnviado), std::end(kEnviado), ACdResposta);
}

QString TStatuseSocial::GetStatusRegistroProtocolado(int ACdResposta) const {
  return resposta(std::begin(kProtocolado), std::end(kProtocolado), ACdResposta);
}

int TStatuseSocial::GetIconGrid(int AIdStatusESocial, bool ADif) const {
  if (!ambienteAtivo()) return icoAmbienteInativo;
  if (ADif && AIdStatusESocial == 15) return icoProcessadoDiferenca;
  if (ADif && AIdStatusESocial == 16) return icoProcessadoAdvertenciasDiferenca;
  const Status* s = porCodigo(AIdStatusESocial);
  return s ? s->icone : -1;
}

int TStatuseSocial::GetIconIndex(int AIdStatusESocial) const {
  if (!ambienteAtivo()) return icoAmbienteInativo;
  const Status* s = porCodigo(AIdStatusESocial);
  return s ? s->icone : -1;
}

QString TStatuseSocial::GetHintByIconStatus(int ACodigoStatus) const {
  return GetHintByIconIndex(GetIconIndex(ACodigoStatus));
}

QString TStatuseSocial::GetHintByIconIndex(int AIconIdex) const {
  if (!ambienteAtivo()) return kDescricaoInativo + QLatin1Char('\r') + kDetalheInativo;
  const Status* s = porIcone(AIconIdex);
  return s ? QString::fromUtf8(s->descricao) + QLatin1Char('\r') + QString::fromUtf8(s->detalhe) : QString();
}

QString TStatuseSocial::GetDescricaoByIconIndex(int AIconIdex) const {
  if (!ambienteAtivo()) return kDescricaoInativo;
  const Status* s = porIcone(AIconIdex);
  return s ? QString::fromUtf8(s->descricao) : QString();
}

QString TStatuseSocial::GetDetalheByIconIndex(int AIconIdex) const {
  if (!ambienteAtivo()) return kDetalheInativo;
  return detalheTabela(AIconIdex);
}

QString TStatuseSocial::detalheTabela(int icone) {
  const Status* s = porIcone(icone);
  return s ? QString::fromUtf8(s->detalhe) : QString();
}

void TStatuseSocial::setStatus(db::DataSet& dataset, int status) {
  dataset.Edit();
  dataset.FieldByName(QStringLiteral("esocial_status")).SetValue(status);
  dataset.Post();
}

}  // namespace kelpo::ui::esocial
