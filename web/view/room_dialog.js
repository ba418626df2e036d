// The room a device goes to, as the person types it: its name, its heat
// loss in W and its air temperature in °С (20 unless changed). «В
// ведомость» (or Enter) takes it, «Отмена» (or Escape) takes nothing.
export class RoomDialog {
  constructor() {
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'message room-dialog';
    this.dialog.setAttribute('aria-labelledby', 'room-title');
    this.dialog.innerHTML = `
      <div class="message-title" id="room-title">Помещение</div>
      <form method="dialog" class="room-fields">
        <label>Помещение: <input name="name" type="text" autocomplete="off"></label>
        <label>Теплопотери, Вт: <input name="loss" type="text" inputmode="decimal" autocomplete="off"></label>
        <label>Температура воздуха в помещении, °С:
          <input name="air" type="text" inputmode="decimal" autocomplete="off"></label>
        <div class="message-buttons">
          <button type="submit" value="put">В ведомость</button>
          <button type="submit" value="cancel">Отмена</button>
        </div>
      </form>`;
    this.form = this.dialog.querySelector('form');
    document.body.append(this.dialog);
  }

  // The room as the person gives it, starting from room; null when they
  // cancel.
  ask(room) {
    const fields = this.form.elements;
    fields.name.value = room.name;
    fields.loss.value = room.loss;
    fields.air.value = room.air;
    this.dialog.returnValue = 'cancel';
    return new Promise((resolve) => {
      this.dialog.addEventListener(
        'close',
        () => {
          const taken = this.dialog.returnValue === 'put';
          resolve(taken ? { name: fields.name.value, loss: fields.loss.value, air: fields.air.value } : null);
        },
        { once: true },
      );
      this.dialog.showModal();
      fields.name.focus();
      fields.name.select();
    });
  }
}
